// The service client over the real HTTP client and real sockets.

#include <gmock/gmock.h>

#include <QEventLoop>

#include "client/controller/PendingRequest.h"
#include "client/controller/QuorvaneEventDispatcher.h"
#include "demo/server/DemoServer.h"
#include "hosts/native/QtHttpClient.h"
#include "support/TestHost.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

class ServiceSocketsTest : public testing::Test {
protected:
  // Has to run before the first request, since it puts in place the platform with the server's
  // address and the real HTTP client. It also starts recording the text of each offline dialog.
  void connectTo(const std::string& address) {
    Scope::emplace<Platform>(Platform{
        HostKind::Desktop, {address}, host_.scene(), host_.clock, http_, host_.xml(), host_.device, &host_.store()});
    listener_ = QuorvaneEventDispatcher::getInstance().addEventListener(
        QuorvaneEvent::SHOW_OFFLINE_DIALOG, [this](QuorvaneEvent& event) { dialogs.push_back(event.data().text()); });
  }

  // Turns the callback into a return value by running an event loop until the answer comes. The
  // answer must not arrive within send, because a quit before exec has no effect and the loop
  // would never end.
  RequestResult ask(const RequestType& type, const Value& data = nullptr) {
    QEventLoop loop;
    RequestResult answer;
    // Declared last so that it is destroyed before the loop and the answer its callback refers to.
    PendingRequest request;
    request.send(type, data, [&](const RequestResult& result) {
      answer = result;
      loop.quit();
    });
    loop.exec();
    return answer;
  }

  std::vector<std::string> dialogs;

private:
  TestHost host_;
  native::QtHttpClient http_{host_.clock};
  // The platform put into this scope refers to the host and the HTTP client, so the scope is
  // declared after them and goes first. The listener goes before all of them.
  Scope scope_;
  Subscription listener_;
};

TEST_F(ServiceSocketsTest, TheSessionLivesInACookieAndIsRenewed) {
  demo::DemoService service;
  const demo::DemoServer server(service);
  connectTo(server.address());
  ask(QuorvaneEvent::USER_LOGIN,
      Value::record({{"login", demo::DEMO_LOGIN}, {"password", demo::DEMO_PASSWORD}, {"autoLogin", true}}));
  // The server drops its sessions, yet the next request must bring data without any dialog, so the
  // client has to obtain a new session unnoticed.
  service.expireSessions();
  EXPECT_GT(ask(QuorvaneEvent::GET_USER_LPS).data.size(), 0u);
  EXPECT_THAT(dialogs, testing::IsEmpty());
}

TEST_F(ServiceSocketsTest, ADeadPortCannotBeConnectedTo) {
  // The server is a temporary that is gone at the end of this statement, which leaves an address
  // where nothing listens.
  const auto address = demo::HttpServer([](auto&) { return demo::Response(); }).address();
  connectTo(address);
  EXPECT_FALSE(ask(QuorvaneEvent::GET_HELP).isSuccessfull);
  EXPECT_THAT(dialogs, ElementsAre("Can't connect to the server. Please check your Internet connection"));
}

TEST_F(ServiceSocketsTest, GarbageIsNoNetwork) {
  // The exchange succeeds as HTTP but the body is no service answer, and that must lead to a
  // different message than a dead port.
  const demo::HttpServer server([](auto&) { return demo::Response{.body = "<html>Welcome to this hotspot</html>"}; });
  connectTo(server.address());
  EXPECT_FALSE(ask(QuorvaneEvent::GET_HELP).isSuccessfull);
  EXPECT_THAT(dialogs, ElementsAre("Network unavailable"));
}

}  // namespace
}  // namespace qv::test
