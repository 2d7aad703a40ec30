#pragma once

#include <deque>
#include <vector>

#include "platform/Clock.h"
#include "platform/Http.h"

namespace qv::test {

/// A network without sockets. With a handler every request is answered by itself, at the clock's next step:
///
///     http.handler = [&](const HttpRequest& request) { return service.answer(request); };
///
/// Without one, or when `holds` says so, a request waits until the test answers it or its time limit ends it:
///
///     http.pending().back()->answer("<code>17</code>");
class ScriptedHttp final : public HttpClient {
public:
  /// A request and what became of it. Answering one that no longer waits does nothing.
  class Exchange {
  public:
    HttpRequest request;

    bool isPending() const { return done_ != nullptr; }

    /// These call the client back at once.
    void answer(HttpResponse response);
    void answer(std::string_view body, int status = 200) { answer(ok(toBytes(body), status)); }
    void fail(HttpResponse::Outcome outcome = HttpResponse::Outcome::Unreachable) { answer(HttpResponse{outcome}); }
    /// Lets the handler answer.
    void release();

  private:
    friend ScriptedHttp;

    void end();

    ScriptedHttp* network_ = nullptr;
    std::function<void(HttpResponse)> done_;
    Subscription delivery_;
    Subscription timeLimit_;
  };

  explicit ScriptedHttp(Clock& clock) : clock_(clock) {}

  static HttpResponse ok(Bytes body, int status = 200) {
    return {HttpResponse::Outcome::Answered, status, std::move(body)};
  }

  Subscription send(HttpRequest request, std::function<void(HttpResponse)> done) override;

  /// Every request so far, oldest first.
  std::deque<Exchange>& exchanges() { return exchanges_; }
  /// Those that still wait, oldest first. Answer them in any order.
  std::vector<Exchange*> pending();

  std::function<HttpResponse(const HttpRequest&)> handler;
  std::function<bool(const HttpRequest&)> holds;      ///< Picks the requests that wait for the test.
  std::function<double(const HttpRequest&)> latency;  ///< Milliseconds until the handler answers.
  bool offline = false;                               ///< Requests fail instead of reaching the handler.

private:
  Clock& clock_;
  std::deque<Exchange> exchanges_;
};

}  // namespace qv::test
