/*
 * Stands in for a host page with plain maps that a test can fill and read. Calls from the client
 * land in call(), which notes them and looks in `functions`; callbacks from addCallback() wait in
 * `callbacks_` until send() runs one, or until their Subscription ends and takes the name away.
 */
#include "support/FakePage.h"

#include "core/Strings.h"

namespace qv::test {

Value FakePage::call(std::string_view function, const List& arguments) {
  calls.push_back({std::string(function), arguments});
  const auto found = functions.find(std::string(function));
  return found == functions.end() ? Value() : found->second(arguments);
}

Subscription FakePage::addCallback(std::string_view name, std::function<void(const std::string&)> callback) {
  callbacks_[std::string(name)] = std::move(callback);
  return Subscription([this, key = std::string(name)] { callbacks_.erase(key); });
}

void FakePage::returns(const std::string& function, Value result) {
  functions[function] = [result](const List&) { return result; };
}

void FakePage::keepSettingsInCookies() {
  functions["getSettings"] = [this](const List&) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : cookies) pairs.push_back(key + "=" + value);
    return Value(join(pairs, "; "));
  };
  functions["setSettings"] = [this](const List& arguments) {
    cookies[arguments.at(0).text()] = arguments.at(1).text();
    return Value();
  };
}

bool FakePage::send(const std::string& callback, const std::string& text) {
  const auto found = callbacks_.find(callback);
  if (found == callbacks_.end()) return false;
  // Runs a copy, because the callback may end its own Subscription, and erasing the map entry
  // would destroy the function while it runs.
  std::function(found->second)(text);
  return true;
}

std::vector<List> FakePage::callsOf(std::string_view function) const {
  std::vector<List> found;
  for (const Call& call : calls) {
    if (call.function == function) found.push_back(call.arguments);
  }
  return found;
}

}  // namespace qv::test
