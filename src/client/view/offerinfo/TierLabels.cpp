/*
 * Places one label for each tier in one or two rows beside the bar. Measuring, layout and drawing
 * each call plan(), which asks for the ticks in the given width, so the three agree without
 * storing anything. The ticks must match the labels in number and order, since both are used by
 * the same index.
 */
#include "client/view/offerinfo/TierLabels.h"

#include <algorithm>
#include <cmath>

#include "core/Strings.h"
#include "ui/Box.h"
#include "ui/Label.h"

namespace qv {
namespace {

constexpr std::size_t SHORT_TEXT = 8;  // Characters; no more than these stay on one line.

// Chooses the blank that leaves the longer line shortest. "Gold Elite Member" gives 12 when broken
// at the first blank and 10 at the second, so it becomes "Gold Elite" and "Member". On a tie the
// earlier blank wins.
std::vector<std::string> inTwoLines(std::string_view text) {
  const auto longerLine = [&](std::size_t blank) { return std::max(blank, text.size() - blank - 1); };
  auto best = text.find(' ');
  if (best == text.npos || characterCount(text) <= SHORT_TEXT) return {std::string(text)};
  for (auto blank = best; blank != text.npos; blank = text.find(' ', blank + 1)) {
    if (longerLine(blank) < longerLine(best)) best = blank;
  }
  return {std::string(text.substr(0, best)), std::string(text.substr(best + 1))};
}

}  // namespace

TierLabels::TierLabels(Side side, std::string labelStyle, Ticks ticks)
    : side_(side), labelStyle_(std::move(labelStyle)), ticks_(std::move(ticks)) {
  setStyleName("redeemGraphLabels");
  setWidth(ui::FILL);
}

// Makes one child for each text, even when it has two lines, so that child i belongs to tick i.
// The tool tip keeps the whole text.
void TierLabels::setTexts(const std::vector<std::string>& texts, bool twoLines) {
  removeAllChildren();
  for (const auto& text : texts) {
    auto& label = add<ui::VBox>({.align = ui::Align::Center});
    const auto lines = twoLines ? inTwoLines(trim(text)) : std::vector{text};
    for (const auto& line : lines) label.add<ui::Label>({.style = labelStyle_}, line);
    label.setHitMode(ui::HitMode::Whole);
    label.setToolTip(text);
  }
}

TierLabels::Plan TierLabels::plan(double room) {
  std::vector<double> widths;
  for (auto* label : children()) widths.push_back(label->preferredWidth());
  Plan plan{ticks_(room)};
  plan.slots = placeLabels(widths, plan.ticks, room);
  // Each row becomes as high as its tallest label; the far row stays at 0 when everything fits in
  // one.
  for (std::size_t i = 0; i < widths.size(); ++i) {
    double& rowHeight = plan.slots[i].far ? plan.farHeight : plan.nearHeight;
    rowHeight = std::max(rowHeight, childAt(i).preferredHeight(widths[i]));
  }
  return plan;
}

// Above the bar, distance is counted upwards from the bottom edge: with the bottom at 30, a label
// 10 high at distance 12 has its top at 8. Below the bar, the top is simply the distance from the
// upper edge.
double TierLabels::topAt(double distance, double height) const {
  const Rect area = contentArea();
  return side_ == Side::Above ? area.bottom() - distance - height : area.y + distance;
}

double TierLabels::measureHeight(double width) {
  const Plan rows = plan(width - style().padding.horizontal());
  return rows.nearHeight + rows.farHeight + style().padding.vertical();
}

void TierLabels::layoutChildren() {
  const Rect area = contentArea();
  const Plan rows = plan(area.width);
  for (std::size_t i = 0; i < rows.slots.size(); ++i) {
    const auto [x, width, far] = rows.slots[i];
    const double height = childAt(i).preferredHeight(width);
    // Far labels start beyond the whole near row, whatever the height of their neighbours.
    childAt(i).place({area.x + std::round(x), topAt(far ? rows.nearHeight : 0, height), std::floor(width), height});
  }
}

void TierLabels::draw(Drawing& drawing) {
  const Rect area = contentArea();
  const Plan rows = plan(area.width);
  const Color color{style().color("leaderColor").value_or(style().text.color)};
  for (std::size_t i = 0; i < rows.slots.size(); ++i) {
    // Spans exactly the near row, from the bar's side to where the far row begins, and stands at
    // the tick even if the label was shifted.
    const Rect line{area.x + std::round(rows.ticks[i]), topAt(0, rows.nearHeight), 1, rows.nearHeight};
    if (rows.slots[i].far) drawing.emplace_back(RectShape{.rect = line, .fill = color});
  }
}

}  // namespace qv
