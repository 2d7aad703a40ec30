/*
 * Makes the run's two dispatchers on first use and keeps them in its scope.
 */
#include "client/controller/QuorvaneEventDispatcher.h"

#include "client/controller/QuorvaneEventListener.h"
#include "core/Scope.h"

namespace qv {

QuorvaneEventDispatcher& QuorvaneEventDispatcher::getInstance() {
  if (auto* bus = Scope::find<QuorvaneEventDispatcher>()) return *bus;
  auto& bus = Scope::emplace<QuorvaneEventDispatcher>();
  // The bus is already in the scope here, so the listener's own call to getInstance finds it
  // instead of making another.
  QuorvaneEventListener::getInstance();
  return bus;
}

EventDispatcher& topLevelEventTarget() {
  struct TopLevelEventTarget : EventDispatcher {};
  return Scope::get<TopLevelEventTarget>();
}

}  // namespace qv
