/*
 * Chooses the events controller by host kind, and forwards each handled event type from the bus to
 * it for as long as the listener lives.
 */
#include "client/controller/QuorvaneEventListener.h"

#include <stdexcept>

#include "client/controller/QuorvaneEventController.h"
#include "client/controller/QuorvaneEventDispatcher.h"
#include "platform/Platform.h"

namespace qv {
namespace {

/// The one place where a host's controller is chosen.
std::unique_ptr<QuorvaneEventController> getListener() {
  switch (Platform::current().kind) {
    case HostKind::Desktop: return std::make_unique<StandaloneEventsController>();
    case HostKind::Mobile: return std::make_unique<MobileEventsController>();
    case HostKind::Web: break;
  }
  return std::make_unique<QuorvaneEventController>();
}

}  // namespace

QuorvaneEventListener& QuorvaneEventListener::getInstance() {
  QuorvaneEventDispatcher::getInstance();  // The bus first, because making it makes the listener.
  // Creates the listener when the call comes from the bus being made; otherwise finds the one that
  // the line above ensured.
  return Scope::get<QuorvaneEventListener>();
}

QuorvaneEventListener::QuorvaneEventListener() {
  auto& bus = QuorvaneEventDispatcher::getInstance();
  if (Scope::find<QuorvaneEventListener>()) throw std::logic_error("Only one listener class is allowed");
  // Set before any subscription, because the handlers dereference it.
  controller_ = getListener();
  for (const auto type : QuorvaneEventController::handledTypes()) {
    subscriptions_.push_back(
        bus.addEventListener(type, [this](QuorvaneEvent& event) { controller_->handleEvent(event); }));
  }
}

// Defined here, where the controller's type is complete, as unique_ptr needs. Members end in
// reverse order, so the subscriptions go before the controller they call.
QuorvaneEventListener::~QuorvaneEventListener() = default;

}  // namespace qv
