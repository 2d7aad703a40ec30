#pragma once

#include <optional>
#include <string>

#include "core/Geometry.h"

namespace qv::ui {

/// A width or a height: what the content needs, a number of pixels, or a share of the parent.
struct Length {
  enum class Unit { Auto, Pixels, Percent };

  constexpr Length() = default;
  constexpr Length(double amount, Unit in = Unit::Pixels) : value(amount), unit(in) {}

  bool isAuto() const { return unit == Unit::Auto; }
  bool isPixels() const { return unit == Unit::Pixels; }
  bool isPercent() const { return unit == Unit::Percent; }
  bool operator==(const Length&) const = default;

  double value = 0;
  Unit unit = Unit::Auto;
};

constexpr Length percent(double share) {
  return {share, Length::Unit::Percent};
}

inline constexpr Length AUTO;
/// All of the parent; along a box, what the other children leave.
inline constexpr Length FILL = percent(100);

enum class Align { Start, Center, End };

/// A component's place in a screen, written with designated initialisers in this order:
///
///     add<HBox>({.style = "headerStyle", .width = FILL, .height = 23, .gap = 4, .valign = Align::Center});
///
/// What is left out stays as the component or the skin has it.
struct Props {
  std::optional<std::string> name;
  std::optional<std::string> style;  ///< Style names, separated by blanks.

  std::optional<Length> width;
  std::optional<Length> height;
  std::optional<double> minWidth;
  std::optional<double> minHeight;
  std::optional<double> maxWidth;
  std::optional<double> maxHeight;

  // Distances from the edges and the centre of a free-layout parent, inside its padding. Opposite edges stretch.
  std::optional<double> left;
  std::optional<double> right;
  std::optional<double> top;
  std::optional<double> bottom;
  std::optional<double> horizontalCenter;
  std::optional<double> verticalCenter;

  std::optional<Insets> padding;  ///< Insets{top, right, bottom, left}
  std::optional<double> gap;      ///< Between the children of a box.
  std::optional<Align> align;     ///< Of the content, from left to right.
  std::optional<Align> valign;    ///< Of the content, from top to bottom.

  std::optional<bool> present;  ///< False: hidden, and left out of the layout.
};

}  // namespace qv::ui
