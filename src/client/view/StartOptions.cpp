#include "client/view/StartOptions.h"

#include <algorithm>
#include <cmath>

#include "core/Strings.h"
#include "platform/Platform.h"

namespace qv {

StartOptions StartOptions::fromPage() {
  auto* page = Platform::current().page;
  return StartOptions{page ? page->call("getStartOptions") : Value()};
}

std::string StartOptions::requestId() const {
  auto id = record["extraData"]["requestId"].text();
  return id.empty() ? "0" : id;
}

double StartOptions::transparent() const {
  constexpr double FAINTEST = 0.15;
  const auto option = record["style"]["transparent"].text();
  if (option == "yes") return FAINTEST;
  const double opacity = parseNumber(option);
  if (option.empty() || std::isnan(opacity)) return 1;
  return opacity <= 0 ? FAINTEST : std::min(opacity, 1.0);
}

std::string StartOptions::skin() const {
  auto name = record["style"]["skin"].text();
  const bool isPlain = toLower(name).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") == std::string::npos;
  return isPlain && !name.empty() ? name : "blue";
}

}  // namespace qv
