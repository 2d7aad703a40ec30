/*
 * Compares programs as rows of bars on one common scale. setData builds a view for each record, so
 * items_ and itemsView_ match by index; updateItems changes the records and keeps the views. Both
 * settle the scale before showValues, since the bars are measured against endValue_. topIndex_ is
 * where scrolling is to end and changes at once, while the rows follow in an animation. The
 * current selection is held by the radio buttons, not by the records.
 */
#include "client/view/calculator/award/ItemGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/view/calculator/award/GraphSegsHelper.h"

namespace qv {
namespace {

using ui::FILL;

constexpr double PLOT_LEFT = AwardSelector::WIDTH;
constexpr double PLOT_TOP = GraphAxis::LABELS_HEIGHT;
constexpr Size ARROW{36, 28};
constexpr double ARROW_LEFT = PLOT_LEFT + (GraphRow::WIDTH - ARROW.width) / 2;
constexpr double WINDOW_TOP = PLOT_TOP + ARROW.height - 4;  // A row's own padding may lie under an arrow.
constexpr double WINDOW_HEIGHT = ItemGraph::VISIBLE_ROWS * AwardViewItem::HEIGHT;
constexpr double SCROLL_DURATION = 200;

}  // namespace

ItemGraph::ItemGraph()
    : axis_(add<GraphAxis>(
          {.style = "awardGraphContainer", .width = GraphRow::WIDTH, .height = FILL, .left = PLOT_LEFT})),
      rows_(add<ui::Component>({.width = FILL, .height = WINDOW_HEIGHT, .top = WINDOW_TOP})
                .add<ui::VBox>({.width = FILL})),
      graphCursor_(add<GraphCursor>({.width = FILL, .height = FILL, .top = PLOT_TOP})),
      topScroller_(add<ArrowUp>({.width = ARROW.width, .height = ARROW.height, .left = ARROW_LEFT, .top = PLOT_TOP})),
      bottomScroller_(add<ArrowDown>({.width = ARROW.width, .height = ARROW.height, .left = ARROW_LEFT, .bottom = 0})) {
  // The parent is the fixed window, and rows_ is the longer column that moves inside it.
  rows_.parent()->setClipped(true);
  setHitMode(ui::HitMode::Area);
  topScroller_.onClick([this] { onArrowClick(topScroller_, -1); });
  bottomScroller_.onClick([this] { onArrowClick(bottomScroller_, 1); });
  on(ui::PointerEvent::WHEEL, [this](ui::PointerEvent& event) { onWheel(event); });
  on(ui::PointerEvent::MOVE, [this](const ui::PointerEvent& event) { moveCursor(event.position); });
}

// The records

void ItemGraph::setData(std::vector<ItemGraphVO> items) {
  items_ = std::move(items);
  rows_.removeAllChildren();
  // These pointers belong to the rows just removed and must not outlive them.
  itemsView_.clear();
  int selected = 0;
  for (int i = 0; i < count(); ++i) {
    // A row that gets the focus scrolls no further than it must. It is in view for a top index
    // from i - VISIBLE_ROWS + 1 to i, and the current one is clamped to that range.
    auto& view = rows_.add<AwardViewItem>(items_[i], selectorsGroup_);
    // Tab also reaches the rows that are out of view.
    view.on(ui::FocusEvent::IN, [this, i] { scrollTo(std::clamp(topIndex_, i - VISIBLE_ROWS + 1, i)); });
    itemsView_.push_back(&view);
    if (items_[i].selected) selected = i;
  }
  setScale(fittingEndValue(), true);
  showValues();

  // A scroll that is still running would go on from the old position and undo the move below.
  animateScroll_.stop();
  // A selected row beyond the first window comes second from the top, so that the row before it
  // shows too. Near the end of the list setTopIndex clamps this.
  setTopIndex(selected < VISIBLE_ROWS ? 0 : selected - 1);
  rows_.move(0, -topIndex_ * AwardViewItem::HEIGHT);
}

void ItemGraph::updateItems(const std::function<void(ItemGraphVO&)>& change) {
  for (auto& item : items_) change(item);
  // The axis labels are replaced only when the largest total needs another scale.
  if (const double endValue = fittingEndValue(); endValue != endValue_) setScale(endValue, false);
  showValues();
}

double ItemGraph::fittingEndValue() const {
  // Starting at 0 gives an empty graph the smallest scale. std::max keeps its first argument when
  // the second is NaN, so such a total does not count.
  double largest = 0;
  for (const auto& item : items_) largest = std::max(largest, item.total());
  return GraphSegsHelper::findMaxValue(largest);
}

void ItemGraph::setScale(double endValue, bool millions) {
  endValue_ = endValue;
  axis_.setLabels(GraphSegsHelper::getLabelsForMaxValue(endValue, millions));
}

void ItemGraph::showValues() {
  for (int i = 0; i < count(); ++i) itemsView_[i]->show(items_[i], endValue_);
  // The cursor may point at an end or a value that is no longer true, so it goes until the pointer
  // moves again.
  graphCursor_.setVisible(false);
}

void ItemGraph::selectItem(const std::string& id) {
  for (int i = 0; i < count(); ++i) itemsView_[i]->selector.radioButton().setSelected(items_[i].id == id);
}

std::string ItemGraph::getSelectedProgramId() const {
  for (int i = 0; i < count(); ++i) {
    if (itemsView_[i]->selector.radioButton().selected()) return items_[i].id;
  }
  return {};
}

// Scrolling

void ItemGraph::setTopIndex(int index) {
  // When all rows fit, this is 0, which holds the top index at 0 and hides both arrows.
  const int hidden = std::max(0, count() - VISIBLE_ROWS);
  topIndex_ = std::clamp(index, 0, hidden);
  topScroller_.setHiddenRows(topIndex_);
  bottomScroller_.setHiddenRows(hidden - topIndex_);
}

void ItemGraph::scrollTo(int index) {
  const int before = topIndex_;
  setTopIndex(index);
  // At either end of the list the clamped index does not change and no animation starts. onWheel
  // relies on this.
  if (topIndex_ == before) return;
  graphCursor_.setVisible(false);
  // From where the rows are, so that quick steps run on into one another.
  const auto step = [this, from = rows_.bounds().y](double progress) {
    // Rows are 45 high, so a top index of 2 ends at a y of -90.
    rows_.move(0, ui::interpolate(from, -topIndex_ * AwardViewItem::HEIGHT, progress));
  };
  animateScroll_.play({.duration = SCROLL_DURATION, .step = step});
}

void ItemGraph::onArrowClick(const GraphArrow& arrow, int rows) {
  // May hide the arrow that was clicked, hence the check of its visibility afterwards.
  scrollTo(topIndex_ + rows);
  // The arrow goes with the last step, and leaves the keyboard at the row that it brought into view.
  if (!arrow.visible()) (rows < 0 ? itemsView_.front() : itemsView_.back())->selector.radioButton().setFocus();
}

void ItemGraph::onWheel(ui::PointerEvent& event) {
  if (event.wheelDelta.y == 0) return;
  // A touch pad sends many small turns, which count as one while the rows move.
  if (!animateScroll_.isPlaying()) scrollTo(topIndex_ + (event.wheelDelta.y > 0 ? 1 : -1));
  // Consumed only while the rows move. At the end of the list the turn is left to whatever
  // encloses the graph.
  if (animateScroll_.isPlaying()) ui::consume(event);
}

// The cursor

void ItemGraph::moveCursor(Point pointer) {
  // While the rows move, a bar's end would slide away from the cursor just placed on it.
  if (!axis_.stageBounds().contains(pointer) || animateScroll_.isPlaying()) return;
  double nearest = std::numeric_limits<double>::infinity();
  const auto consider = [&](Point barEnd, double value) {
    const double distance = std::hypot(barEnd.x - pointer.x, barEnd.y - pointer.y);
    // On a tie the end that was considered first stays, so within a row the orange end goes before
    // the green one.
    if (distance >= nearest) return;
    nearest = distance;
    graphCursor_.show(barEnd, value);
  };
  // Rows outside the window are clipped but still have stage positions, so they have to be left
  // out here.
  for (int i = topIndex_; i < std::min(count(), topIndex_ + VISIBLE_ROWS); ++i) {
    const ItemGraphVO& item = items_[i];
    if (item.baseValue > 0) consider(itemsView_[i]->row.globalBasePoint(), item.baseValue);
    // The green part begins where the orange one ends, so its right end stands for the total and
    // not for the added value alone.
    if (item.addedValue() > 0) consider(itemsView_[i]->row.globalExtraPoint(), item.total());
  }
}

}  // namespace qv
