#include "client/controller/PendingRequest.h"

#include "client/controller/QuorvaneEventDispatcher.h"

namespace qv {

Subscription holdPreloader() {
  constexpr bool HELD = true;  // The events controller counts these apart from the plain ones.
  auto& bus = QuorvaneEventDispatcher::getInstance();
  // Subscribed for exactly as long as the hold still counts.
  auto counts = std::make_shared<Subscription>();
  *counts = bus.addEventListener(QuorvaneEvent::RESET_PRELOADER, [self = counts.get()] { self->cancel(); });
  bus.dispatchEvent(QuorvaneEvent(QuorvaneEvent::SHOW_PRELOADER, Value(HELD)));

  // Weak, because a screen may outlive the bus at the end of a run.
  return Subscription([counts, bus = Weak(&bus)] {
    if (*counts && bus) bus->dispatchEvent(QuorvaneEvent(QuorvaneEvent::HIDE_PRELOADER, Value(HELD)));
  });
}

void PendingRequest::send(const RequestType& type, QuorvaneEvent::Data data, Handler handler) {
  start(type, std::move(data), std::move(handler), {});
}

void PendingRequest::send(const RequestType& type, Handler handler) {
  send(type, Value(nullptr), std::move(handler));
}

void PendingRequest::sendBusy(const RequestType& type, QuorvaneEvent::Data data, Handler handler) {
  start(type, std::move(data), std::move(handler), holdPreloader());
}

void PendingRequest::sendBusy(const RequestType& type, Handler handler) {
  sendBusy(type, Value(nullptr), std::move(handler));
}

void PendingRequest::cancel() {
  listener_ = {};
  overlay_ = {};
}

void PendingRequest::start(const RequestType& type, QuorvaneEvent::Data data, Handler handler, Subscription overlay) {
  auto& bus = QuorvaneEventDispatcher::getInstance();
  const unsigned id = bus.newRequestId();
  overlay_ = std::move(overlay);
  listener_ = bus.addEventListener(type.result, [this, id, handler = std::move(handler)](QuorvaneEvent& event) {
    if (event.requestId() != id) return;
    cancel();
    if (handler) handler(event.result());
  });
  QuorvaneEvent(type, std::move(data), id).dispatch();
}

}  // namespace qv
