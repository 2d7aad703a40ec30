#pragma once

#include <string>

#include "core/Event.h"
#include "platform/Input.h"

namespace qv::ui {

class Component;

/// Notices that a component raises on itself alone.
struct UiEvent : Event {
  /// Once, after the component's first layout on the stage; children before their parent.
  static constexpr EventType<UiEvent> CREATION_COMPLETE{"creationComplete"};
  static constexpr EventType<UiEvent> ADDED_TO_STAGE{"addedToStage"};
  static constexpr EventType<UiEvent> REMOVED_FROM_STAGE{"removedFromStage"};
  /// The component's own visibility changed after its creation completed, or a view stack switched to or from it.
  static constexpr EventType<UiEvent> SHOW{"show"};
  static constexpr EventType<UiEvent> HIDE{"hide"};
  static constexpr EventType<UiEvent> RESIZE{"resize"};
  /// The user, not the program, changed a control's value.
  static constexpr EventType<UiEvent> CHANGE{"change"};
  /// A control's value changed, whoever changed it.
  static constexpr EventType<UiEvent> VALUE_COMMIT{"valueCommit"};
  /// Enter was pressed in a text input.
  static constexpr EventType<UiEvent> ENTER{"enter"};

  using Event::Event;
};

/// An event that travels from the root down to its target, for the capture listeners, and then back up.
struct BubblingEvent : Event {
  using Event::Event;

  Component* target = nullptr;
};

struct PointerEvent : BubblingEvent {
  static constexpr EventType<PointerEvent> DOWN{"mouseDown"};
  /// Preventing the default of a release leaves out the click that would follow.
  static constexpr EventType<PointerEvent> UP{"mouseUp"};
  static constexpr EventType<PointerEvent> MOVE{"mouseMove"};
  /// On the innermost component that holds both the press and the release.
  static constexpr EventType<PointerEvent> CLICK{"click"};
  /// Whoever scrolls prevents the default.
  static constexpr EventType<PointerEvent> WHEEL{"mouseWheel"};
  // These two do not travel: every component that the pointer enters or leaves gets its own.
  static constexpr EventType<PointerEvent> ROLL_OVER{"rollOver"};
  static constexpr EventType<PointerEvent> ROLL_OUT{"rollOut"};

  PointerEvent(EventType<PointerEvent> type, Point at) : BubblingEvent(type), position(at) {}

  Point position;           ///< On the stage.
  Point wheelDelta;         ///< Pixels, positive towards the end of the content.
  bool byKeyboard = false;  ///< A click that no press and release came before.
};

/// Goes to the focused component. Whoever acts on the key prevents the default.
struct KeyEvent : BubblingEvent {
  static constexpr EventType<KeyEvent> DOWN{"keyDown"};
  static constexpr EventType<KeyEvent> UP{"keyUp"};

  explicit KeyEvent(const KeyInput& input)
      : BubblingEvent(input.down ? DOWN : UP), key(input.key), shift(input.shift), text(input.text) {}

  Key key;
  bool shift;
  std::string text;
};

struct FocusEvent : BubblingEvent {
  static constexpr EventType<FocusEvent> IN{"focusIn"};
  static constexpr EventType<FocusEvent> OUT{"focusOut"};

  FocusEvent(EventType<FocusEvent> type, Component* other, bool keyboard)
      : BubblingEvent(type), related(other), byKeyboard(keyboard) {}

  Component* related;  ///< Where the focus comes from, or goes to; may be null.
  bool byKeyboard;     ///< The user is finding their way with the keys.
};

/// Marks an input event as used up: it goes no further, and the host does nothing with it.
inline void consume(Event& event) {
  event.preventDefault();
  event.stopPropagation();
}

}  // namespace qv::ui
