#pragma once

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "core/Bytes.h"
#include "core/Subscription.h"

namespace qv::web {

using emscripten::val;

/// The way to the JavaScript half of the adapter (js/Host.js), and the way back from it.
class Browser {
public:
  /// Gets what the script passed to its callback, and gives the callback's result.
  using Handler = std::function<val(const val&)>;

  explicit Browser(val host);
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  const val& host() const { return host_; }

  /// Calls `object.method(arguments..., callback)`, which starts something and returns the function that stops it.
  /// The callback leads to `handler` until the subscription ends, and never while other C++ code is running.
  template <class... Arguments>
  Subscription answer(const val& object, const char* method, Handler handler, const Arguments&... arguments) {
    const int id = ++lastId_;
    handlers_.emplace(id, std::make_shared<Handler>(std::move(handler)));
    return subscription(id, object.call<val>(method, arguments..., host_.call<val>("callback", id)));
  }

  /// As answer(), for a listener that has no result. It takes a `const val&`, or nothing.
  template <class Listener, class... Arguments>
  Subscription listen(const val& object, const char* method, Listener listener, const Arguments&... arguments) {
    auto handler = [listener = std::move(listener)](const val& argument) {
      if constexpr (std::is_invocable_v<const Listener&, const val&>) {
        listener(argument);
      } else {
        listener();
      }
      return val::undefined();
    };
    return answer(object, method, std::move(handler), arguments...);
  }

  /// Where every callback arrives.
  val deliver(int id, const val& argument);

private:
  Subscription subscription(int id, val stop);

  val host_;
  std::map<int, std::shared_ptr<Handler>> handlers_;
  int lastId_ = 0;
};

/// A Uint8Array on the module's own memory: the script must copy what it wants to keep.
val viewOf(std::string_view bytes);
/// A copy of a Uint8Array.
Bytes bytesOf(const val& array);

}  // namespace qv::web
