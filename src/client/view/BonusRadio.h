#pragma once

#include <concepts>

#include "core/Weak.h"

namespace qv {

/// A weak reference to the radio button of a bonus offer: all that the layers below the views know of it.
/// Made from a pointer to a CRadioButton.
class BonusRadio {
public:
  BonusRadio() = default;

  template <std::derived_from<Trackable> Button>
  BonusRadio(Button* button)
      : button_(button), deselect_([](Trackable& target) { static_cast<Button&>(target).setSelected(false); }) {}

  /// Unchecks the button, if it still exists. It raises no event for that.
  void deselect() const {
    if (button_) deselect_(*button_);
  }

  explicit operator bool() const { return static_cast<bool>(button_); }
  bool operator==(const BonusRadio& other) const { return button_ == other.button_; }

private:
  Weak<Trackable> button_;
  void (*deselect_)(Trackable&) = nullptr;
};

}  // namespace qv
