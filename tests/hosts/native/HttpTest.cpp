/*
 * Exercises the HTTP client against a small scripted server on the loopback address. A test fills
 * the list of replies and sends a request, and the server records it and writes the reply with the
 * same position. Bytes travel through the real Qt event loop while time limits run on a virtual
 * clock, so a test must both pump events and advance the clock. The fixture's response stays empty
 * until the client calls back.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "hosts/native/QtHttpClient.h"
#include "support/VirtualClock.h"

namespace qv::native {
namespace {

using Outcome = HttpResponse::Outcome;
using testing::HasSubstr;

// The length is taken from the body, so replies with a wrong length have to be written out by
// hand.
std::string reply(const std::string& status, const std::string& headers = "", const std::string& body = "") {
  return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// This blocks until an event makes the condition true. It has no time limit of its own, so a
// condition that is never met hangs the test.
template <class Condition>
void runUntil(Condition done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// Real sockets on this machine. The server sends `replies` one by one, and is silent when they have run out.
class HttpTest : public testing::Test {
protected:
  HttpTest() { serveOn(server); }

  // Takes the listener as a parameter so that a TLS server can share the same replies and records
  // as the plain one.
  void serveOn(QTcpServer& listener) {
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this, &listener] {
      QTcpSocket* socket = listener.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { onData(*socket); });
    });
  }

  void onData(QTcpSocket& socket) {
    // Peeking leaves the bytes in the socket, so a request that arrives in pieces is looked at
    // again as a whole when more comes in.
    const QByteArray data = socket.peek(socket.bytesAvailable());
    // A POST counts as complete at an exclamation mark, so every body posted here has to end in
    // one. Other requests end at the blank line after the headers.
    if (!data.endsWith(data.startsWith("POST") ? "!" : "\r\n\r\n")) return;
    received.push_back(socket.readAll().toStdString());
    if (received.size() > replies.size()) return;
    // The request was just recorded, so the first one has size 1 and gets reply 0.
    socket.write(QByteArray::fromStdString(replies[received.size() - 1]));
    socket.disconnectFromHost();
  }

  std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(server.serverPort()) + path;
  }

  Subscription start(HttpRequest request) {
    // Forgets the previous answer, so that waiting for a response cannot end on an old one.
    response.reset();
    return http->send(std::move(request), [this](HttpResponse answer) { response = std::move(answer); });
  }

  HttpResponse fetch(HttpRequest request) {
    const auto inFlight = start(std::move(request));
    // Even a request that is refused must not call back from within send.
    EXPECT_FALSE(response);
    // Pumping Qt events does not move the virtual clock, so whatever is due on it at once needs
    // this step to run.
    clock.advance(0);
    runUntil([this] { return response.has_value(); });
    return *response;
  }

  std::vector<std::string> replies;
  std::vector<std::string> received;
  std::optional<HttpResponse> response;
  QTcpServer server;
  test::VirtualClock clock;
  // Declared after the clock it is built on, so it is destroyed first. It is optional so that a
  // test can replace the client midway.
  std::optional<QtHttpClient> http{clock};
};

TEST_F(HttpTest, PostsABodyAndKeepsTheSessionCookie) {
  // The explicit length 3 keeps the zero byte, at which a plain literal would end.
  replies = {reply("200 OK", "Set-Cookie: session=abc; Path=/; HttpOnly\r\n", {"a\0b", 3}), reply("200 OK")};
  const auto answer = fetch({HttpRequest::Method::Post, url("/gateway"), "application/x-amf", toBytes("hello!")});
  EXPECT_TRUE(answer.ok());
  EXPECT_EQ(answer.body, (Bytes{'a', 0, 'b'}));
  EXPECT_THAT(received.at(0), HasSubstr("Content-Type: application/x-amf"));
  EXPECT_THAT(received.at(0), testing::EndsWith("\r\n\r\nhello!"));

  fetch({.url = url("/other")});
  EXPECT_THAT(received.at(1), HasSubstr("Cookie: session=abc"));
  // Nothing may stay scheduled once the answers are in, such as a time limit.
  EXPECT_TRUE(clock.isIdle());
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswer) {
  for (int status : {401, 404, 500}) {
    // The list grows along with the received requests, so each round gets the reply it has just
    // added.
    replies.push_back(reply(std::to_string(status) + " No", "", "sorry"));
    const auto answer = fetch({.url = url()});
    EXPECT_EQ(answer.outcome, Outcome::Answered);
    EXPECT_EQ(answer.status, status);
    EXPECT_EQ(asText(answer.body), "sorry");
  }
}

TEST_F(HttpTest, ACutOffAnswerAndADeadPortAreUnreachable) {
  // The header promises 100 bytes but only the 4 of "half" follow before the connection closes.
  // The spare copies answer the request should it be sent again.
  replies.assign(4, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
  EXPECT_EQ(fetch({.url = url()}).outcome, Outcome::Unreachable);

  // The address is taken first, because a closed server no longer reports its port.
  const std::string dead = url();
  server.close();
  EXPECT_EQ(fetch({.url = dead}).outcome, Outcome::Unreachable);
}

TEST_F(HttpTest, ASilentServerEndsAtTheTimeLimit) {
  const auto inFlight = start({.url = url(), .timeLimit = 15'000});
  // No replies are set, so the server reads the request and stays silent. Waiting for it here
  // makes sure the request is really under way.
  runUntil([this] { return !received.empty(); });
  clock.advance(14'999);
  EXPECT_FALSE(response);
  // This completes 15,000, so the limit strikes exactly then and not one step earlier.
  clock.advance(1);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->outcome, Outcome::Unreachable);
}

TEST_F(HttpTest, ARequestCanBeGivenUpAlsoFromItsOwnCallback) {
  replies = {reply("200 OK"), reply("200 OK")};
  start({.url = url()}).cancel();

  Subscription second;
  second = http->send({.url = url()}, [&](const HttpResponse&) { second = {}; });
  runUntil([&] { return !second; });
  // Jumps far ahead so that a time limit left behind by the first request would show up as a
  // response.
  clock.advance(100'000);
  EXPECT_FALSE(response);
}

TEST_F(HttpTest, LoadsAndFollowsOnlyWebAddresses) {
  // The first fetch uses two replies, the redirect and its target. The third reply serves the
  // first address in the loop, whose redirect leads to a local file.
  replies = {reply("302 Found", "Location: /there\r\n", "moved"), reply("200 OK", "", "arrived"),
             reply("302 Found", "Location: file:///etc/passwd\r\n")};
  EXPECT_EQ(asText(fetch({.url = url()}).body), "arrived");
  for (const std::string& address : {url(), std::string("file:///etc/passwd"), std::string("data:,text")}) {
    EXPECT_EQ(fetch({.url = address}).outcome, Outcome::Refused) << address;
  }
}

TEST_F(HttpTest, RefusesAnOversizedAnswer) {
  // One byte above the limit is the smallest answer that has to be refused.
  replies = {reply("200 OK", "", std::string(QtHttpClient::MAX_ANSWER + 1, 'x'))};
  const auto answer = fetch({.url = url()});
  EXPECT_EQ(answer.outcome, Outcome::Refused);
  EXPECT_TRUE(answer.body.empty());
}

TEST_F(HttpTest, VerifiesTheCertificateAndNeverFallsBackToPlainHttp) {
  const QTemporaryDir directory;
  QProcess openssl;
  openssl.setWorkingDirectory(directory.path());
  openssl.startCommand(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key -out certificate "
      "-subj /CN=test -addext subjectAltName=IP:127.0.0.1");
  ASSERT_TRUE(openssl.waitForFinished());
  QFile key(directory.filePath("key"));
  ASSERT_TRUE(key.open(QFile::ReadOnly));
  const QSslCertificate certificate = QSslCertificate::fromPath(directory.filePath("certificate")).at(0);

  // The default configuration is shared by the whole process, so it is kept here and put back at
  // the end for the other tests.
  const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
  QSslConfiguration identity = usual;
  identity.setLocalCertificate(certificate);
  identity.setPrivateKey(QSslKey(&key, QSsl::Ec));
  identity.setPeerVerifyMode(QSslSocket::VerifyNone);
  QSslServer secure;
  secure.setSslConfiguration(identity);
  serveOn(secure);
  const std::string port = std::to_string(secure.serverPort());
  // The handshakes that fail use up no reply. The third reply would be served by the plain server
  // if the client followed the redirect to it.
  replies = {reply("200 OK"), reply("302 Found", "Location: " + url() + "\r\n"), reply("200 OK")};

  EXPECT_EQ(fetch({.url = "https://127.0.0.1:" + port}).outcome, Outcome::Refused) << "nobody vouches for it";
  // The handshake fails before any request is sent, so the server has seen nothing.
  EXPECT_TRUE(received.empty());

  QSslConfiguration trusting = usual;
  trusting.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(trusting);
  http.emplace(clock);  // A client keeps what it has learnt about a server.
  EXPECT_EQ(fetch({.url = "https://localhost:" + port}).outcome, Outcome::Refused) << "made out to another name";
  EXPECT_TRUE(fetch({.url = "https://127.0.0.1:" + port}).ok());
  EXPECT_EQ(fetch({.url = "https://127.0.0.1:" + port}).outcome, Outcome::Refused) << "redirected to plain http";
  // Only the two requests made to the matching address arrived, so the redirect was refused
  // without contacting the plain server.
  EXPECT_EQ(received.size(), 2u);
  QSslConfiguration::setDefaultConfiguration(usual);
}

}  // namespace
}  // namespace qv::native
