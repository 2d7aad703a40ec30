/*
 * Puts the client's event bus in front of the demo service. ask() hears the result event,
 * dispatches the request and settles the host, which runs the clock and with it the scripted
 * network; signIn() builds on it. The lasting listeners live in `listeners_` and end with the test
 * object, before the stage is cleared.
 */
#include "support/ServiceTest.h"

#include "core/Json.h"
#include "core/Strings.h"

namespace qv::test {

ServiceTest::ServiceTest(HostKind kind) : UiTest(kind) {
  host.page.keepSettingsInCookies();
  listeners_.push_back(bus.addEventListener(QuorvaneEvent::SHOW_POPUP, [this](QuorvaneEvent& event) {
    ++popupsShown;
    root().addChild(std::move(*event.as<Popup>().owner));
  }));
  listeners_.push_back(bus.addEventListener(
      QuorvaneEvent::REMOVE_POPUP, [this](QuorvaneEvent& event) { root().removeChild(*event.as<Popup>().component); }));
}

RequestResult ServiceTest::ask(const RequestType& type, QuorvaneEvent::Data data) {
  std::vector<RequestResult> results;
  // Listens before the dispatch, so that a result raised at once is counted too.
  const auto listener =
      bus.addEventListener(type.result, [&](QuorvaneEvent& event) { results.push_back(event.result()); });
  QuorvaneEvent(type, std::move(data)).dispatch();
  host.settle();
  EXPECT_EQ(results.size(), 1u) << "results of " << type.name;
  return results.empty() ? RequestResult() : results.front();
}

RequestResult ServiceTest::signIn(bool remember) {
  auto result =
      ask(QuorvaneEvent::USER_LOGIN,
          Value::record({{"login", demo::DEMO_LOGIN}, {"password", demo::DEMO_PASSWORD}, {"autoLogin", remember}}));
  if (result.isSuccessfull) bus.raise(QuorvaneEvent::USER_LOGGED_IN_STATUS);
  return result;
}

void ServiceTest::listenTo(std::initializer_list<QuorvaneEvent::Type> types) {
  for (const auto type : types) {
    listeners_.push_back(bus.addEventListener(type, [this, type] { heard.emplace_back(type.name); }));
  }
}

Value json(std::string_view text) {
  // {'a': 1} is parsed as {"a": 1}. Since each ' is replaced, the text cannot hold an apostrophe
  // of its own.
  return parseJson(replaceAll(text, "'", "\"")).value();
}

}  // namespace qv::test
