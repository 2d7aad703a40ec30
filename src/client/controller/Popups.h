#pragma once

#include <memory>

#include "client/controller/QuorvaneEvent.h"
#include "core/Weak.h"

namespace qv {

/// Hands a pop-up to the root view, which lays it over everything else. Returns the pop-up, or null when no root view
/// took it.
template <class T>
T* showPopup(std::unique_ptr<T> popup) {
  const Weak<T> shown(popup.get());
  {
    // Depends on T, so that only those who show a pop-up need the component's header.
    std::unique_ptr<std::conditional_t<true, ui::Component, T>> owner = std::move(popup);
    QuorvaneEvent(QuorvaneEvent::SHOW_POPUP, Popup{owner.get(), &owner}).dispatch();
  }
  return shown.get();
}

/// Asks the root view to remove the pop-up, and so to destroy it.
inline void removePopup(ui::Component& popup) {
  QuorvaneEvent(QuorvaneEvent::REMOVE_POPUP, Popup{&popup}).dispatch();
}

}  // namespace qv
