#pragma once

#include <functional>
#include <map>
#include <vector>

#include "ui/Component.h"

namespace qv::ui {

class ScrollBar;

struct ListEvent : Event {
  /// A row of a selectable list was clicked, or chosen with Enter.
  static constexpr EventType<ListEvent> ITEM_CLICK{"itemClick"};

  explicit ListEvent(int row) : Event(ITEM_CLICK), index(row) {}

  int index;
};

/// A scrolling list that has views only for the rows in sight, and reuses them for others. Rows may differ in height.
/// Type selector: "List"; a selectable one also reads rollOverColor and selectionColor.
class ListView : public Component {
public:
  ListView();

  /// `makeRow` gives a `std::unique_ptr<Row>`. `fillRow(Row&, int index)` must set all that a row shows, since the
  /// view may have shown another before.
  template <class MakeRow, class FillRow>
  void setRenderer(MakeRow makeRow, FillRow fillRow) {
    using Row = typename std::invoke_result_t<MakeRow>::element_type;
    setRowFunctions(std::move(makeRow),
                    [fillRow](Component& row, int index) { fillRow(static_cast<Row&>(row), index); });
  }

  int rowCount() const { return count_; }
  /// Says that the data changed: the rows in sight are filled again.
  void setRowCount(int count);
  /// The view of a row in sight, or null.
  Component* rowAt(int index) const;

  /// The first row in sight.
  int verticalScrollPosition() const { return first_; }
  /// The position at which the last row is wholly in sight; exact near the end, and never below the position.
  int maxVerticalScrollPosition() const { return first_ + rowsBelow_; }
  void setVerticalScrollPosition(int row);
  /// Scrolls no further than it takes to show the row.
  void scrollToIndex(int index);

  /// A selectable list highlights rows and takes the arrow keys; otherwise input is the rows' own business.
  void setSelectable(bool selectable);
  /// -1 for none.
  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);

protected:
  double measureWidth() override { return 0; }
  double measureHeight(double) override { return 0; }
  void layoutChildren() override;
  void draw(Drawing& drawing) override;
  void reveal(const Rect& area) override;

private:
  void setRowFunctions(std::function<std::unique_ptr<Component>()> makeRow,
                       std::function<void(Component&, int)> fillRow);
  double rowHeight(int index);
  void sortIn(Component& row, int index);
  void releaseRowsOutside(int first, int end);
  void settleAnchor();
  int fillView(double height);
  void updateBar(int end, double overhang);
  void scrollBy(double pixels);
  int indexOf(const Component* inside) const;
  void setHovered(int index);
  void handleKey(KeyEvent& event);

  std::function<std::unique_ptr<Component>()> makeRow_;
  std::function<void(Component&, int)> fillRow_;
  ScrollBar& bar_;
  std::map<int, Component*> rows_;  ///< The views in use, by row.
  std::vector<Component*> spare_;
  int count_ = 0;
  int first_ = 0;      ///< The row that the scroll position is anchored to.
  double offset_ = 0;  ///< How far that row's top lies above the list's.
  double rowWidth_ = 0;
  int rowsBelow_ = 0;  ///< Those not wholly in sight at the lower end.
  int wanted_ = -1;    ///< The row that the next layout brings into sight.
  int selected_ = -1;
  int hovered_ = -1;
  bool selectable_ = false;
};

/// The row that an arrow, page, Home or End key leads to from `index`; nothing for another key, or without rows.
std::optional<int> rowForKey(Key key, int index, int count, int page);

}  // namespace qv::ui
