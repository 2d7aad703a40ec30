#pragma once

#include "ui/Button.h"

namespace qv {

/// What a tap, or a key, has made of an uncheckable radio button.
struct CRadioButtonEvent : Event {
  static constexpr EventType<CRadioButtonEvent> SELECT{"select"};
  static constexpr EventType<CRadioButtonEvent> UNSELECT{"unselect"};

  using Event::Event;
};

/// A radio button that, in its uncheckable mode, the user can also clear. `setSelected` raises no CRadioButtonEvent.
class CRadioButton : public ui::RadioButton {
public:
  /// A release this far from its press, on either axis, ends a drag and is no tap.
  static constexpr double TAP_GAP = 15;

  explicit CRadioButton(const ui::TextSource& label = {}, std::string styleName = "advRadioButton");

  void setIsUncheckable(bool uncheckable) { isUncheckable_ = uncheckable; }

protected:
  void clicked(const ui::PointerEvent& event) override;

private:
  bool isUncheckable_ = false;
  bool isPreviouslyChecked_ = false;  ///< At the last press.
  Point mouseDownPoint_;
};

}  // namespace qv
