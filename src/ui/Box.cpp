#include "ui/Box.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qv::ui {
namespace {

double sum(const std::vector<double>& lengths) {
  return std::accumulate(lengths.begin(), lengths.end(), 0.0);
}

double largest(const std::vector<double>& lengths) {
  return lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
}

/// The lengths of `count` children along `room`. Those in percent get their share of it, scaled down alike when the
/// others leave too little; one that meets its minimum or maximum stays there, and the rest share again.
template <class Wanted, class Preferred, class Clamp>
std::vector<double> distribute(std::size_t count, double room, Wanted wanted, Preferred preferred, Clamp clamp) {
  std::vector<double> lengths(count);
  std::vector<std::size_t> flexible;
  double left = room;
  for (std::size_t i = 0; i < count; ++i) {
    if (wanted(i).isPercent()) {
      flexible.push_back(i);
    } else {
      left -= lengths[i] = preferred(i);
    }
  }

  while (!flexible.empty()) {
    double shares = 0;
    for (const auto i : flexible) shares += wanted(i).value;
    const double perPercent = shares > 0 ? std::max(0.0, std::min(room / 100, left / shares)) : 0;

    // Rounding the running total keeps every length whole, and their sum exact.
    double total = 0;
    for (const auto i : flexible) {
      const double start = std::round(total);
      total += wanted(i).value * perPercent;
      lengths[i] = std::round(total) - start;
    }
    const auto held = std::find_if(flexible.begin(), flexible.end(),
                                   [&](std::size_t i) { return clamp(i, lengths[i]) != lengths[i]; });
    if (held == flexible.end()) break;
    left -= lengths[*held] = clamp(*held, lengths[*held]);
    flexible.erase(held);
  }
  return lengths;
}

}  // namespace

void Box::setDirection(Direction direction) {
  if (std::exchange(direction_, direction) != direction) invalidateSize();
}

double Box::gaps(const Children& children) const {
  return children.empty() ? 0 : style().gap * static_cast<double>(children.size() - 1);
}

std::vector<double> Box::widths(const Children& children, double room) const {
  if (direction_ == Direction::Horizontal) {
    return distribute(
        children.size(), room - gaps(children), [&](auto i) { return children[i]->wantedWidth(); },
        [&](auto i) { return children[i]->preferredWidth(); },
        [&](auto i, double width) { return children[i]->clampWidth(width); });
  }
  std::vector<double> widths;
  for (auto* child : children) {
    const double width = child->widthIn(room);
    widths.push_back(child->wantedWidth().isAuto() ? child->clampWidth(std::min(width, room)) : width);
  }
  return widths;
}

std::vector<double> Box::heights(const Children& children, const std::vector<double>& widths, double room) const {
  if (direction_ == Direction::Vertical) {
    return distribute(
        children.size(), room - gaps(children), [&](auto i) { return children[i]->wantedHeight(); },
        [&](auto i) { return children[i]->preferredHeight(widths[i]); },
        [&](auto i, double height) { return children[i]->clampHeight(height); });
  }
  std::vector<double> heights;
  for (std::size_t i = 0; i < children.size(); ++i) heights.push_back(children[i]->heightIn(room, widths[i]));
  return heights;
}

double Box::measureWidth() {
  const auto children = laidOutChildren();
  std::vector<double> needed;
  for (auto* child : children) needed.push_back(child->preferredWidth());
  return (direction_ == Direction::Horizontal ? sum(needed) + gaps(children) : largest(needed)) +
         style().padding.horizontal();
}

double Box::measureHeight(double width) {
  const auto children = laidOutChildren();
  auto needed = widths(children, std::max(0.0, width - style().padding.horizontal()));
  for (std::size_t i = 0; i < children.size(); ++i) needed[i] = children[i]->preferredHeight(needed[i]);
  return (direction_ == Direction::Vertical ? sum(needed) + gaps(children) : largest(needed)) +
         style().padding.vertical();
}

void Box::arrange(const Rect& area) {
  const auto children = laidOutChildren();
  const auto width = widths(children, area.width);
  const auto height = heights(children, width, area.height);
  const Align horizontal = style().horizontalAlign;
  const Align vertical = style().verticalAlign;

  if (direction_ == Direction::Horizontal) {
    double x = area.x + alignedOffset(horizontal, area.width, sum(width) + gaps(children));
    for (std::size_t i = 0; i < children.size(); x += width[i++] + style().gap) {
      children[i]->place({x, area.y + alignedOffset(vertical, area.height, height[i]), width[i], height[i]});
    }
  } else {
    double y = area.y + alignedOffset(vertical, area.height, sum(height) + gaps(children));
    for (std::size_t i = 0; i < children.size(); y += height[i++] + style().gap) {
      children[i]->place({area.x + alignedOffset(horizontal, area.width, width[i]), y, width[i], height[i]});
    }
  }
}

}  // namespace qv::ui
