#pragma once

#include "ui/Box.h"

namespace qv {

/// A row that shows a rounded highlight beneath its children while the pointer is over it.
/// Type selector: "HighLightBox", with highlightColor, highlightAlpha and highlightRadius.
class HighLightBox : public ui::HBox {
public:
  HighLightBox();

  Rgb highlightColor() const { return style().color("highlightColor").value_or(0); }
  double highlightAlpha() const { return style().number("highlightAlpha", 1); }
  /// The diameter of a corner's curve.
  double highlightRadius() const { return style().number("highlightRadius", 4); }

protected:
  void draw(Drawing& drawing) override;
};

}  // namespace qv
