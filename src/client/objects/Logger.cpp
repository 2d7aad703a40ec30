/*
 * Passes each text on to whoever is watching, through a dispatcher kept in the scope. Only watch()
 * asks for that dispatcher with get; log() merely looks for it, and drops the text when it finds
 * none.
 */
#include "client/objects/Logger.h"

#include "core/EventDispatcher.h"
#include "core/Scope.h"

namespace qv::Logger {
namespace {

struct LogEvent : Event {
  static constexpr EventType<LogEvent> LOG{"log"};

  explicit LogEvent(std::string_view line) : Event(LOG), text(line) {}

  // Borrowed from the caller of log(), so a watcher that keeps the text must copy it.
  std::string_view text;
};

struct Watchers : EventDispatcher {};

}  // namespace

void log(std::string_view text) {
  if (auto* watchers = Scope::find<Watchers>()) watchers->dispatchEvent(LogEvent(text));
}

Subscription watch(std::function<void(std::string_view)> watcher) {
  return Scope::get<Watchers>().addEventListener(
      LogEvent::LOG, [watcher = std::move(watcher)](LogEvent& event) { watcher(event.text); });
}

}  // namespace qv::Logger
