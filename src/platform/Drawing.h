#pragma once

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "core/Bytes.h"
#include "core/Color.h"
#include "core/Geometry.h"

namespace qv {

/// An image file (SVG, PNG, JPEG or GIF) whose size is known.
struct Picture {
  Bytes bytes;
  Size size;
  mutable std::shared_ptr<void> decoded;  ///< The host's to fill, so that what it makes of the bytes ends with them.
};

using PictureRef = std::shared_ptr<const Picture>;

struct Stroke {
  Color color;
  double width = 1;

  bool operator==(const Stroke&) const = default;
};

/// Corner radii, clockwise from the top left.
using Corners = std::array<double, 4>;

inline Corners allCorners(double radius) {
  return {radius, radius, radius, radius};
}

/// A rectangle; with radii of half its side, a circle. Larger radii count as half the shorter side.
struct RectShape {
  Rect rect;
  Corners corners{};
  std::optional<Color> fill;
  std::optional<Stroke> border;  ///< Lies inside the rectangle.

  bool operator==(const RectShape&) const = default;
};

/// Straight lines through the points, with round joins and flat ends. A fill closes the outline.
struct PathShape {
  std::vector<Point> points;
  std::optional<Stroke> stroke;
  std::optional<Color> fill;

  bool operator==(const PathShape&) const = default;
};

/// A picture stretched over a rectangle.
struct PictureShape {
  Rect rect;
  PictureRef picture;
  Insets slice;  ///< Margins of the picture that keep their size; they shrink alike when the rectangle is too small.

  bool operator==(const PictureShape&) const = default;
};

/// Shapes in painting order.
using Drawing = std::vector<std::variant<RectShape, PathShape, PictureShape>>;

}  // namespace qv
