#pragma once

#include "ui/Component.h"

namespace qv {

/// Makes a control glow in its style's "overColor" under the pointer, and darken while it is pressed.
/// Keep it as a member of the control, or of one of its ancestors.
class PointerGlow {
public:
  /// `fallbackColor` serves where the style has no "overColor".
  PointerGlow(ui::Component& control, Rgb fallbackColor);
  PointerGlow(const PointerGlow&) = delete;
  PointerGlow& operator=(const PointerGlow&) = delete;

  Rgb color() const;
  /// Shows the glow at that opacity, wherever the pointer is, until the next update.
  void show(double alpha);
  /// Brings the control's filters in line with its state and its style.
  void update();

  double pressedLightness = -20;  ///< Added to every colour channel during a press.

private:
  void apply(std::optional<double> glowAlpha, double lightness);

  ui::Component& control_;
  Rgb fallbackColor_;
};

}  // namespace qv
