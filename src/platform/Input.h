#pragma once

#include <string>

#include "core/Geometry.h"

namespace qv {

class FieldSurface;

/// The mouse with its main button, or the first finger. A press keeps reporting until its release, also outside.
struct PointerInput {
  enum class Kind {
    Move,
    Down,
    Up,
    Leave,  ///< The pointer left the panel, the finger was lifted, or the system took the press away.
  };

  Kind kind = Kind::Move;
  Point position;  ///< In the panel.
};

enum class Key { Other, Tab, Enter, Space, Escape, Up, Down, Left, Right, Home, End, PageUp, PageDown, Back };

struct KeyInput {
  bool down = true;  ///< Pressed or repeating; otherwise released.
  Key key = Key::Other;
  bool shift = false;
  std::string text;  ///< The character that the key types, if any.
};

/// Where a host reports its raw input.
class InputSink {
public:
  /// The field that lies open under the pointer, if any. Only that one may get the input from the host as well:
  /// a field that something covers must not take the caret.
  virtual FieldSurface* pointer(const PointerInput& input) = 0;
  /// `delta` is in pixels, positive towards the end of the content. True when something scrolled.
  virtual bool wheel(Point position, Point delta) = 0;
  /// Called before the focused field sees the key. True when the key is used up: the host then does nothing with it.
  virtual bool key(const KeyInput& input) = 0;
  /// The panel as a whole gained or lost the keyboard.
  virtual void activeChanged(bool active) = 0;

protected:
  ~InputSink() = default;
};

}  // namespace qv
