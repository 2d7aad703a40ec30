/*
 * Lets a second tap clear a radio button in uncheckable mode, by comparing the click with the
 * state and the position noted at the press.
 */
#include "client/view/custcomps/CRadioButton.h"

#include <cmath>

namespace qv {

CRadioButton::CRadioButton(const ui::TextSource& label, std::string styleName)
    : ui::RadioButton(label, std::move(styleName)) {
  on(ui::PointerEvent::DOWN, [this](ui::PointerEvent& event) {
    isPreviouslyChecked_ = selected();
    mouseDownPoint_ = event.position;
  });
}

void CRadioButton::clicked(const ui::PointerEvent& event) {
  if (!isUncheckable_) return ui::RadioButton::clicked(event);

  bool checks = !selected();
  // A key has no press to compare with, so it simply toggles.
  if (!event.byKeyboard) {
    const Point travel = event.position - mouseDownPoint_;
    if (std::abs(travel.x) >= TAP_GAP || std::abs(travel.y) >= TAP_GAP) return;
    // A button that was checked at the press ends up unchecked, even if its state has changed
    // before the click.
    checks = checks && !isPreviouslyChecked_;
  }
  setSelected(checks);
  raise(checks ? CRadioButtonEvent::SELECT : CRadioButtonEvent::UNSELECT);
}

}  // namespace qv
