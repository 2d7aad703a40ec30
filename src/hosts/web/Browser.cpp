#include "hosts/web/Browser.h"

#include <emscripten/bind.h>

namespace qv::web {
namespace {

// The script holds the Browser as a plain address: a bound class would add its machinery to the download.
val deliver(std::uintptr_t browser, int id, val argument) {
  return reinterpret_cast<Browser*>(browser)->deliver(id, argument);
}

}  // namespace

EMSCRIPTEN_BINDINGS(browser) {
  emscripten::function("deliver", &deliver);
}

Browser::Browser(val host) : host_(std::move(host)) {
  host_.call<void>("connect", val::module_property("deliver"), reinterpret_cast<std::uintptr_t>(this));
}

val Browser::deliver(int id, const val& argument) {
  const auto found = handlers_.find(id);
  if (found == handlers_.end()) return val::undefined();
  const auto handler = found->second;  // It may end its own subscription, or the whole run.
  return (*handler)(argument);
}

Subscription Browser::subscription(int id, val stop) {
  return Subscription([this, id, stop = std::move(stop)]() mutable {
    stop();
    handlers_.extract(id);  // Destroyed only once it is out of the map: what it captured may hold subscriptions.
  });
}

val viewOf(std::string_view bytes) {
  return val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
}

Bytes bytesOf(const val& array) {
  Bytes bytes(array["length"].as<std::size_t>());
  viewOf(asText(bytes)).call<void>("set", array);
  return bytes;
}

}  // namespace qv::web
