/*
 * Provides plain values for positions, sizes, margins and areas. A rectangle's edges and centre
 * are computed from its origin and size at each call, so there is nothing to keep in step.
 * Comparisons are exact, with no tolerance for rounding.
 */
#pragma once

namespace qv {

// All lengths are pixels of the panel; the host scales them to its screen.

struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

struct Insets {
  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;

  double horizontal() const { return left + right; }
  double vertical() const { return top + bottom; }
  bool operator==(const Insets&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Point origin() const { return {x, y}; }
  Size size() const { return {width, height}; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // The right and bottom edges are outside: with x 0 and width 10, 9.5 is in and 10 is not.
  // Adjoining rectangles thus do not share a point, and one without width or height contains none.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool operator==(const Rect&) const = default;
};

}  // namespace qv
