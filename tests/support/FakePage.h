#pragma once

#include <map>
#include <vector>

#include "platform/PageBridge.h"

namespace qv::test {

/// A host page whose script is the test's. Calls are noted whether the page has the function or not.
class FakePage final : public PageBridge {
public:
  using Function = std::function<Value(const List& arguments)>;

  struct Call {
    std::string function;
    List arguments;
  };

  Value call(std::string_view function, const List& arguments = {}) override;
  Subscription addCallback(std::string_view name, std::function<void(const std::string&)> callback) override;
  void clearStatus() override { ++statusClearings; }

  /// Gives the page a function that always answers `result`.
  void returns(const std::string& function, Value result);
  /// Gives the page "getSettings" and "setSettings", which keep their values in `cookies`.
  void keepSettingsInCookies();

  /// Calls what the widget offered under that name. False when it offered nothing.
  bool send(const std::string& callback, const std::string& text);
  /// The arguments of each call of one function, oldest first.
  std::vector<List> callsOf(std::string_view function) const;

  std::map<std::string, Function> functions;
  std::map<std::string, std::string> cookies;
  std::vector<Call> calls;
  int statusClearings = 0;

private:
  std::map<std::string, std::function<void(const std::string&)>> callbacks_;
};

}  // namespace qv::test
