/*
 * Shows rows of differing height with few views, and scrolls by moving an anchor: the row first_
 * and the pixels of it that lie above the top edge, offset_. Input and data changes adjust these
 * fields and ask for a new layout. layoutChildren then brings the anchor into range, obtains views
 * through rowHeight, places them and reports the outcome to the bar. Views dropped from rows_ stay
 * children and wait in spare_ until another row takes them.
 */
#include "ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "ui/ScrollBar.h"
#include "ui/Stage.h"

namespace qv::ui {
namespace {

/// Revealing a row also uncovers a little of its neighbour, which gives the next Tab a view to go to.
constexpr double REVEAL_MARGIN = 12;
/// So that rows with nothing to show cannot make a view each.
constexpr double MIN_ROW_HEIGHT = 8;
/// Keeps the bar off a border and its rounded corners.
constexpr double BAR_INSET = 2;

}  // namespace

ListView::ListView()
    : bar_(addOverlay(make<ScrollBar>([this](double position) {
        // The bar speaks in fractional rows: 3.25 with a first row 40 pixels high becomes row 3
        // and an offset of 10. Setting the row clears the offset, so the fraction is applied after
        // it.
        position = std::clamp<double>(position, 0, std::max(0, count_ - 1));
        setVerticalScrollPosition(static_cast<int>(position));
        if (count_ > 0 && makeRow_) offset_ = (position - first_) * rowHeight(first_);
      }))) {
  setStyleType("List");
  setRole(Role::List);
  setClipped(true);
  setHitMode(HitMode::Area);

  on(PointerEvent::WHEEL, [this](PointerEvent& event) {
    const double delta = event.wheelDelta.y;
    // A turn that the list cannot follow, at either end, is left unconsumed for other listeners.
    if (delta > 0 ? rowsBelow_ == 0 : delta == 0 || (first_ == 0 && offset_ == 0)) return;
    scrollBy(delta);
    consume(event);
  });
  on(KeyEvent::DOWN, [this](KeyEvent& event) { handleKey(event); });
  on(PointerEvent::MOVE, [this](PointerEvent& event) { setHovered(indexOf(event.target)); });
  on(PointerEvent::ROLL_OUT, [this] { setHovered(-1); });
  on(PointerEvent::CLICK, [this](PointerEvent& event) {
    const int index = indexOf(event.target);
    if (!selectable_ || index < 0) return;
    // Selected first, so that a listener to the event already reads the new selectedIndex.
    setSelectedIndex(index);
    dispatchEvent(ListEvent(index));
  });
}

void ListView::setRowFunctions(std::function<std::unique_ptr<Component>()> makeRow,
                               std::function<void(Component&, int)> fillRow) {
  makeRow_ = std::move(makeRow);
  fillRow_ = std::move(fillRow);
  // The old views go as well, since fillRow casts a view to the new renderer's row type. The raw
  // pointers are dropped before the children they point to.
  rows_.clear();
  spare_.clear();
  removeAllChildren();
  invalidateDisplayList();
}

void ListView::setRowCount(int count) {
  count_ = std::max(0, count);
  if (selected_ >= count_) selected_ = -1;
  if (first_ >= count_) setVerticalScrollPosition(count_ - 1);
  releaseRowsOutside(0, count_);
  // Walks a copy of the map, so that a fillRow_ that leads back into the list cannot upset the
  // loop.
  for (const auto& [index, row] : std::map(rows_)) fillRow_(*row, index);
  invalidateDisplayList();
}

Component* ListView::rowAt(int index) const {
  const auto found = rows_.find(index);
  return found == rows_.end() ? nullptr : found->second;
}

int ListView::indexOf(const Component* inside) const {
  for (const auto& [index, row] : rows_) {
    if (row->contains(inside)) return index;
  }
  return -1;
}

// Scrolling

void ListView::setVerticalScrollPosition(int row) {
  row = std::clamp(row, 0, std::max(0, count_ - 1));
  // Worked out from the old first_, so it must come before the assignment. From row 10 with 5
  // below, going to 12 leaves 3, and the maximum stays 15 until the next layout counts again.
  rowsBelow_ = std::max(0, maxVerticalScrollPosition() - row);
  first_ = row;
  offset_ = 0;
  hovered_ = -1;
  releaseRowsOutside(first_, first_ + static_cast<int>(rows_.size()));
  invalidateDisplayList();
}

void ListView::scrollBy(double pixels) {
  // May leave the offset negative or larger than the row; settleAnchor puts that right during
  // layout.
  offset_ += pixels;
  hovered_ = -1;
  invalidateDisplayList();
}

void ListView::scrollToIndex(int index) {
  wanted_ = index;
  invalidateDisplayList();
}

void ListView::reveal(const Rect& area) {
  const double above = area.y - REVEAL_MARGIN;
  const double below = area.bottom() + REVEAL_MARGIN - bounds().height;
  // Going down stops where the area's top reaches the margin, so a tall area shows its beginning.
  // In a list 100 high, an area from 90 to 120 scrolls by 32, but one from 20 to 220 only by 8.
  scrollBy(above < 0 ? above : std::clamp(below, 0.0, above));
}

// Layout

/// Gives the row a view, if it has none.
double ListView::rowHeight(int index) {
  Component* row = rowAt(index);
  if (!row) {
    if (spare_.empty()) spare_.push_back(&addChild(makeRow_()));
    row = rows_[index] = spare_.back();
    spare_.pop_back();
    // The row is already in rows_, so sortIn finds its successor with upper_bound; without one,
    // the view goes last.
    sortIn(*row, index);
    row->setPresent(true);
    fillRow_(*row, index);
  }
  // Includes the gap below the row, which layoutChildren takes off again when placing it.
  return std::max(MIN_ROW_HEIGHT, row->preferredHeight(rowWidth_)) + style().gap;
}

/// Tab follows the order of the children. Only the view with a new row moves, since a host builds anew whatever does.
void ListView::sortIn(Component& row, int index) {
  auto others = children();
  std::erase(others, &row);
  const auto next = rows_.upper_bound(index);
  setChildIndex(row,
                std::find(others.begin(), others.end(), next == rows_.end() ? nullptr : next->second) - others.begin());
}

void ListView::releaseRowsOutside(int first, int end) {
  // The view is about to show another row, on which the next key must not act.
  const int focused = indexOf(Stage::current().focus().focused());
  if (focused >= 0 && (focused < first || focused >= end)) Stage::current().focus().moveTo(this);

  std::erase_if(rows_, [&](const auto& entry) {
    const bool outside = entry.first < first || entry.first >= end;
    // Not hidden yet: a view taken again within the same layout then never changes its presence.
    // layoutChildren hides what is left over.
    if (outside) spare_.push_back(entry.second);
    return outside;
  });
}

/// Moves the anchor to the row that the list's top edge runs through.
void ListView::settleAnchor() {
  const int inSight = static_cast<int>(rows_.size()) + 1;
  // Scrolling up: an offset of -30 with a previous row of 40 gives that row as anchor and an
  // offset of 10. Rows far below are released before each step, so that their views can serve the
  // rows above.
  while (offset_ < 0 && first_ > 0) {
    --first_;
    releaseRowsOutside(first_, first_ + inSight);
    offset_ += rowHeight(first_);
  }
  // Only row 0 can still have a negative offset here, and nothing lies above it.
  offset_ = std::max(0.0, offset_);
  while (first_ + 1 < count_ && offset_ >= rowHeight(first_)) {
    offset_ -= rowHeight(first_++);
    releaseRowsOutside(first_, count_);
  }
}

/// Gives views to the rows that fill `height`, leaving no room below the last. Returns the first row not in sight.
int ListView::fillView(double height) {
  int end = 0;
  const auto roomLeft = [&] {
    settleAnchor();
    double y = -offset_;
    for (end = first_; end < count_ && y < height; ++end) y += rowHeight(end);
    return height - y;
  };
  // At the end of the data the rows may stop short. With 30 pixels free the offset drops by 30,
  // and the second pass walks the anchor up to fill them. If all rows together are too short, the
  // anchor settles at row 0 and the room stays.
  if (const double room = roomLeft(); room > 0 && (first_ > 0 || offset_ > 0)) {
    offset_ -= room;
    roomLeft();
  }
  releaseRowsOutside(first_, end);
  return end;
}

void ListView::layoutChildren() {
  const Rect area = contentArea();
  const double inset = style().color("borderColor") ? BAR_INSET : 0;
  bar_.set({.right = inset, .top = inset, .bottom = inset});
  const double barRoom = bar_.visible() ? bar_.preferredWidth() + inset + 1 : 0;
  // The bar may use the right padding, and only what it needs beyond that narrows the rows: 14
  // pixels of bar with a padding of 10 cost them 4.
  rowWidth_ = area.width - std::max(0.0, barRoom - style().padding.right);

  int end = first_;
  double y = area.y;
  if (count_ > 0 && makeRow_ && area.height > 0) {
    // Taken out at once, so that a request acts on one layout only and later scrolling is free.
    if (const int wanted = std::exchange(wanted_, -1); wanted >= 0 && wanted < count_) {
      const auto* row = rowAt(wanted);
      const bool isAbove = wanted <= first_;
      if (isAbove || !row || row->bounds().bottom() > area.bottom()) {
        setVerticalScrollPosition(wanted);
        // Aligns the row with the lower edge: 30 high in an area of 100 gives -70, which
        // settleAnchor fills with the rows before it. A row taller than the area keeps offset 0
        // and shows its top.
        if (!isAbove) offset_ = std::min(0.0, rowHeight(wanted) - area.height);
      }
    }
    end = fillView(area.height);
    y -= offset_;
  }

  for (int index = first_; index < end; ++index) {
    const double height = rowHeight(index);
    rowAt(index)->place({area.x, y, rowWidth_, height - style().gap});
    y += height;
  }
  for (auto* row : spare_) row->setPresent(false);
  updateBar(end, std::max(0.0, y - area.bottom()));
}

/// The bar counts rows and fractions of rows: the heights of those out of sight are not known.
void ListView::updateBar(int end, double overhang) {
  // Less than half a pixel beyond the edge counts as wholly in sight.
  const bool lastIsCut = overhang >= 0.5;
  rowsBelow_ = end == first_ ? 0 : count_ - end + (lastIsCut ? 1 : 0);
  if (end == first_) return bar_.setRange({});
  const double top = first_ + offset_ / rowHeight(first_);
  const double bottom = end - (lastIsCut ? overhang / rowHeight(end - 1) : 0);
  // With 20 rows, top 4.25 and bottom 9.5, the furthest top is 4.25 + 20 - 9.5 = 14.75 and a page
  // is 5.25 rows.
  bar_.setRange({top, top + count_ - bottom, bottom - top, 1});
}

// Selection

void ListView::setSelectable(bool selectable) {
  selectable_ = selectable;
  setFocusable(selectable);
  invalidateDisplayList();
}

void ListView::setSelectedIndex(int index) {
  selected_ = index >= 0 && index < count_ ? index : -1;
  invalidateDisplayList();
}

void ListView::setHovered(int index) {
  if (std::exchange(hovered_, index) != index && selectable_) invalidateDisplayList();
}

void ListView::draw(Drawing& drawing) {
  if (!selectable_) return;
  // The selection comes second and so covers the hover colour on the same row. An index of -1 has
  // no view and draws nothing.
  for (const auto& [index, property] : {std::pair(hovered_, "rollOverColor"), std::pair(selected_, "selectionColor")}) {
    const auto* row = rowAt(index);
    const auto rgb = style().color(property);
    if (row && rgb) drawing.emplace_back(RectShape{.rect = row->bounds(), .fill = Color{*rgb}});
  }
}

void ListView::handleKey(KeyEvent& event) {
  if (!selectable_) return bar_.handleKey(event);
  if (const auto next = rowForKey(event.key, selected_, count_, static_cast<int>(rows_.size()) - 1)) {
    consume(event);
    // Moving by key selects without a ListEvent; that takes Enter or a click.
    setSelectedIndex(*next);
    scrollToIndex(*next);
  } else if (event.key == Key::Enter && selected_ >= 0) {
    consume(event);
    dispatchEvent(ListEvent(selected_));
  }
}

std::optional<int> rowForKey(Key key, int index, int count, int page) {
  if (count <= 0) return std::nullopt;
  switch (key) {
    case Key::Up: index -= 1; break;
    case Key::Down: index += 1; break;
    case Key::PageUp: index -= page; break;
    case Key::PageDown: index += page; break;
    case Key::Home: index = 0; break;
    case Key::End: index = count - 1; break;
    default: return std::nullopt;
  }
  // Without a selection the index is -1, so Down leads to row 0, and Up is clamped to it as well.
  return std::clamp(index, 0, count - 1);
}

}  // namespace qv::ui
