/*
 * Turns the pointer state of a control into a glow and a change of lightness, both set as filters.
 * The pointer events lead to update, which picks the values, and apply writes them.
 */
#include "client/view/custcomps/PointerGlow.h"

namespace qv {
namespace {

/// The blur is 10 pixels across, of which one half lies outside the control.
constexpr double GLOW_REACH = 5;

}  // namespace

PointerGlow::PointerGlow(ui::Component& control, Rgb fallbackColor) : control_(control), fallbackColor_(fallbackColor) {
  using ui::PointerEvent;
  for (const auto type : {PointerEvent::ROLL_OVER, PointerEvent::ROLL_OUT, PointerEvent::DOWN, PointerEvent::UP}) {
    control.on(type, [this] { update(); });
  }
}

Rgb PointerGlow::color() const {
  return control_.style().color("overColor").value_or(fallbackColor_);
}

void PointerGlow::show(double alpha) {
  apply(alpha, 0);
}

void PointerGlow::update() {
  if (!control_.enabled() || !control_.isIn(ui::Over)) return apply(std::nullopt, 0);
  apply(1, control_.isIn(ui::Down) ? pressedLightness : 0);
}

void PointerGlow::apply(std::optional<double> glowAlpha, double lightness) {
  // The filters are built anew and keep only the brightness, so leaving out the shadow is what
  // removes the glow.
  Filters filters{.brightness = control_.filters().brightness, .lightness = lightness};
  if (glowAlpha) filters.shadow = Shadow{.color = {color(), *glowAlpha}, .blur = GLOW_REACH};
  control_.setFilters(filters);
}

}  // namespace qv
