#pragma once

#include <string_view>

#include "core/EventDispatcher.h"
#include "core/Geometry.h"

namespace qv {

/// What surrounds the panel. A host leaves alone the operations that it has no means for.
class Device : public EventDispatcher {
public:
  static constexpr EventType<Event> ACTIVATE{"activate"};  ///< The application came back to the foreground.
  static constexpr EventType<Event> NETWORK_CHANGE{"networkChange"};
  static constexpr EventType<Event> RESIZE{"resize"};  ///< screenSize() changed.

  /// The area into which the panel is fitted.
  virtual Size screenSize() const = 0;
  /// Opens an address that the caller has checked, in the browser window of that name.
  virtual void openAddress(std::string_view address, std::string_view window) = 0;

  /// False when the orientation cannot be chosen.
  virtual bool requestOrientation(std::string_view /*orientation*/) { return false; }
  /// Lets the window follow the pointer until the press in progress ends.
  virtual void beginWindowDrag() {}
  virtual void exit() {}
};

}  // namespace qv
