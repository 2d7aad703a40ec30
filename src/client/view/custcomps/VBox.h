#pragma once

#include "ui/Box.h"

namespace qv {

/// A column whose background opacity is a property, so that an effect can fade it.
class VBox : public ui::VBox {
public:
  double backgroundAlpha() const { return style().number("backgroundAlpha", 1); }
  void setBackgroundAlpha(double alpha) { setStyle("backgroundAlpha", alpha); }
};

}  // namespace qv
