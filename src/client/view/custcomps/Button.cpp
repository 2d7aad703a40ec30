/*
 * Gives the basic button a pointer glow, and refreshes that glow after a change of the enabled
 * state or the style, once the base class has taken it in.
 */
#include "client/view/custcomps/Button.h"

namespace qv {
namespace {

constexpr Rgb DEFAULT_OVER_COLOR = 0x7DD047;

}  // namespace

Button::Button(const ui::TextSource& label, std::string styleName)
    : ui::Button(label, std::move(styleName)), glow_(*this, DEFAULT_OVER_COLOR) {}

void Button::setEnabled(bool enabled) {
  ui::Button::setEnabled(enabled);
  glow_.update();
}

void Button::styleChanged() {
  ui::Button::styleChanged();
  glow_.update();
}

}  // namespace qv
