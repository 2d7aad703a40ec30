#include "client/controller/QuorvaneEventDispatcher.h"

#include "core/Scope.h"

namespace qv {

QuorvaneEventDispatcher& QuorvaneEventDispatcher::getInstance() {
  return Scope::get<QuorvaneEventDispatcher>();
}

EventDispatcher& topLevelEventTarget() {
  struct TopLevelEventTarget : EventDispatcher {};
  return Scope::get<TopLevelEventTarget>();
}

}  // namespace qv
