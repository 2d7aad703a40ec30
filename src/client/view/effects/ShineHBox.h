#pragma once

#include "ui/Box.h"

namespace qv {

/// A row that the shine effect can brighten.
class ShineHBox : public ui::HBox {
public:
  /// Multiplies red, green and blue; 1 is the normal look.
  double effectBrightness() const { return filters().brightness; }
  void setEffectBrightness(double brightness) {
    Filters brightened = filters();
    brightened.brightness = brightness;
    setFilters(brightened);
  }
};

}  // namespace qv
