/*
 * Talks to the offline cache through events on the top-level target, one function handing over
 * data and the other asking for a stored result.
 */
#include "client/business/standalone/CachedRequest.h"

#include "client/controller/QuorvaneEventDispatcher.h"

namespace qv {

void relayToCache(QuorvaneEvent::Type type, QuorvaneEvent::Data data) {
  topLevelEventTarget().dispatchEvent(QuorvaneEvent(type, std::move(data)));
}

RequestResult askCache(const RequestType& type) {
  // Stays the empty failed result if no answer is raised.
  RequestResult answer;
  const auto listener =
      topLevelEventTarget().addEventListener(type.result, [&](QuorvaneEvent& event) { answer = event.result(); });
  topLevelEventTarget().raise(type);  // The cache answers before this returns.
  return answer;
}

}  // namespace qv
