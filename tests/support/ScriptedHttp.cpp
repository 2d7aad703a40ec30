/*
 * Keeps each request as an Exchange whose `done_` is set for as long as it waits. send() starts
 * the time limit and perhaps a delivery on the clock; whichever comes first, or the test itself,
 * goes through answer(), and end() stops the rest.
 */
#include "support/ScriptedHttp.h"

namespace qv::test {

void ScriptedHttp::Exchange::answer(HttpResponse response) {
  const auto done = std::move(done_);
  // Comes before the callback, so that an answer or a cancellation from inside it finds nothing
  // left to do.
  end();
  if (done) done(std::move(response));
}

void ScriptedHttp::Exchange::release() {
  // The handler and `offline` are read now, not in send(), so a test can change them while the
  // request is under way.
  if (isPending()) answer(network_->offline || !network_->handler ? HttpResponse{} : network_->handler(request));
}

void ScriptedHttp::Exchange::end() {
  done_ = nullptr;
  delivery_.cancel();
  timeLimit_.cancel();
}

Subscription ScriptedHttp::send(HttpRequest request, std::function<void(HttpResponse)> done) {
  // The timers and the Subscription keep this reference; a deque leaves references to its elements
  // valid when it grows at the end.
  Exchange& exchange = exchanges_.emplace_back();
  exchange.request = std::move(request);
  exchange.network_ = this;
  exchange.done_ = std::move(done);
  exchange.timeLimit_ = clock_.setTimeout(exchange.request.timeLimit, [&exchange] { exchange.fail(); });
  if ((handler || offline) && !(holds && holds(exchange.request))) {
    exchange.delivery_ =
        clock_.setTimeout(latency ? latency(exchange.request) : 0, [&exchange] { exchange.release(); });
  }
  return Subscription([&exchange] { exchange.end(); });
}

std::vector<ScriptedHttp::Exchange*> ScriptedHttp::pending() {
  std::vector<Exchange*> waiting;
  for (Exchange& exchange : exchanges_) {
    if (exchange.isPending()) waiting.push_back(&exchange);
  }
  return waiting;
}

}  // namespace qv::test
