/*
 * Stores an event's data and request id, and sends the event on the run's bus, made on first use.
 */
#include "client/controller/QuorvaneEvent.h"

#include "client/controller/QuorvaneEventDispatcher.h"

namespace qv {

QuorvaneEvent::QuorvaneEvent(Type type, Data data, unsigned requestId)
    : Event(type), data_(std::move(data)), requestId_(requestId) {}

bool QuorvaneEvent::dispatch() {
  return QuorvaneEventDispatcher::getInstance().dispatchEvent(*this);
}

}  // namespace qv
