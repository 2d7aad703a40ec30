#include "support/AppTest.h"

#include "client/objects/QVCookie.h"
#include "support/ServiceTest.h"

namespace qv::test {

AppTest::AppTest() {
  host.store().write(Value::record({{QVCookie::SKIP_WELCOME, true}}));
  host.page.keepSettingsInCookies();
}

void AppTest::start(HostKind kind) {
  quit();
  backend.connection.forgetCookies();
  application_.emplace(host.platform(kind));
  user.settle();
}

void AppTest::startSignedIn(HostKind kind) {
  const auto value = backend.service.grantAutoLogin();
  if (kind == HostKind::Web) {
    host.page.cookies[QVCookie::AUTO_LOGIN_VALUE] = value;
  } else {
    host.store().write(Value::record({{QVCookie::AUTO_LOGIN_VALUE, value}}));
  }
  start(kind);
}

void AppTest::setStartOptions(std::string_view options) {
  host.page.returns("getStartOptions", json(options));
}

void AppTest::signIn(bool remember, std::string_view login, std::string_view password) {
  if (model().loginRegisterScreen) user.click(MessageStore::LF_REGISTER_QUESTION);
  user.fill("userName", login);
  user.fill("password", password);
  if (remember) user.click(MessageStore::LF_REMEMBER_ME);
  user.click("signIn");
}

std::string AppTest::selectedMenuItem() {
  for (const auto* item : user.find<MainView>().menu().children()) {
    if (item->isIn(ui::Selected)) return item->name();
  }
  return "";
}

}  // namespace qv::test
