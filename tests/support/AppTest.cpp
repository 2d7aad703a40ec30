/*
 * Starts, restarts and drives the application for tests. A start ends the running application,
 * drops the connection's cookies, builds a new application on the host's platform and lets it
 * settle. A remembered user is prepared by storing a granted sign-in value and then taking that
 * same path.
 */
#include "support/AppTest.h"

#include "client/objects/QVCookie.h"
#include "client/view/custcomps/FormItem.h"
#include "support/ServiceTest.h"

namespace qv::test {

App::App() {
  host.store().write(Value::record({{QVCookie::SKIP_WELCOME, true}}));
  host.page.keepSettingsInCookies();
}

void App::start(HostKind kind) {
  quit();
  backend.connection.forgetCookies();
  application_.emplace(host.platform(kind));
  user.settle();
}

void App::startSignedIn(HostKind kind) {
  const auto value = backend.service.grantAutoLogin();
  // The web client finds the value in the page's cookies, the others in the store. It must be
  // there before start() builds the application.
  if (kind == HostKind::Web) {
    host.page.cookies[QVCookie::AUTO_LOGIN_VALUE] = value;
  } else {
    host.store().write(Value::record({{QVCookie::AUTO_LOGIN_VALUE, value}}));
  }
  start(kind);
}

void App::setStartOptions(std::string_view options) {
  host.page.returns("getStartOptions", json(options));
}

void App::signIn(bool remember, std::string_view login, std::string_view password) {
  if (model().loginRegisterScreen) user.click(MessageStore::LF_REGISTER_QUESTION);
  user.fill("userName", login);
  user.fill("password", password);
  if (remember) user.click(MessageStore::LF_REMEMBER_ME);
  user.click("signIn");
}

std::string App::textOf(const Target& row) {
  return user.find<FormItem>(row).text();
}

std::string App::selectedMenuItem() {
  for (const auto* item : user.find<MainView>().menu().children()) {
    if (item->isIn(ui::Selected)) return item->name();
  }
  return "";
}

}  // namespace qv::test
