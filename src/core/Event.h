#pragma once

#include <string_view>

namespace qv {

/// The name of a kind of event, tied to the class that carries it:
///
///     struct ItemEvent : Event {
///       static constexpr EventType<ItemEvent> ITEM_CLICK{"itemClick"};
///       using Event::Event;
///     };
template <class E>
struct EventType {
  std::string_view name;

  bool operator==(const EventType&) const = default;
};

/// Base of all events, and by itself an event that carries nothing but its type.
class Event {
public:
  template <class E>
  explicit Event(EventType<E> type) : type_(type.name) {}
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;
  virtual ~Event() = default;

  std::string_view type() const { return type_; }

  /// Keeps the event from reaching further dispatchers; the remaining listeners of this one still run.
  void stopPropagation() { stopped_ = true; }
  /// Keeps the event from every further listener.
  void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
  /// Tells the sender that the event was dealt with, so that it leaves out what it would do by default.
  void preventDefault() { defaultPrevented_ = true; }

  bool isStopped() const { return stopped_; }
  bool isStoppedAtOnce() const { return stoppedAtOnce_; }
  bool isDefaultPrevented() const { return defaultPrevented_; }

private:
  std::string_view type_;
  bool stopped_ = false;
  bool stoppedAtOnce_ = false;
  bool defaultPrevented_ = false;
};

}  // namespace qv
