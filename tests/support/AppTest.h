#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "client/Application.h"
#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/mainview/MainView.h"
#include "support/DemoBackend.h"
#include "support/User.h"

namespace qv::test {

/// The whole application in front of the stand-in service, and a user in front of it. The welcome screen has been
/// dismissed for good.
class App {
public:
  App();

  /// Starts the application; a second call is a restart, which loses the session's cookie and keeps the storage.
  void start(HostKind kind = HostKind::Desktop);
  /// Starts as the demo user who has once ticked "Remember me".
  void startSignedIn(HostKind kind = HostKind::Desktop);
  void quit() { application_.reset(); }
  /// What the page's "getStartOptions" answers, as JSON in which ' stands for ".
  void setStartOptions(std::string_view options);

  /// Goes through the sign-in form, which must be showing.
  void signIn(bool remember = false, std::string_view login = demo::DEMO_LOGIN,
              std::string_view password = demo::DEMO_PASSWORD);

  QuorvaneModelLocator& model() { return QuorvaneModelLocator::getInstance(); }
  MainView::State screen() { return user.find<MainView>().controlState(); }
  /// The label of the menu's selected item.
  std::string selectedMenuItem();
  bool isBusy() { return model().preloaderVisible; }
  /// What the form row of that name holds.
  std::string textOf(const Target& row);
  /// The error mark of the input of that name.
  std::string markOf(const Target& input) { return user.find(input).errorString(); }
  bool hasFile(std::string_view name) { return host.files().read(name).has_value(); }

  TestHost host;
  DemoBackend backend{host};
  User user{host};

private:
  std::optional<Application> application_;
};

class AppTest : public testing::Test, public App {};

}  // namespace qv::test
