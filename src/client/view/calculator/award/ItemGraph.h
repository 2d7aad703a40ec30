#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/view/calculator/award/AwardViewItem.h"
#include "client/view/calculator/award/GraphParts.h"
#include "ui/Animation.h"

namespace qv {

/// The award comparison graph: a bar for each program on one scale, three at a time, and a radio button to pick one.
class ItemGraph : public ui::Component {
public:
  static constexpr int VISIBLE_ROWS = 3;

  ItemGraph();

  /// Builds the rows anew, with the selected one in view.
  void setData(std::vector<ItemGraphVO> items);
  /// Lets `change` alter the values of each record, and redraws, on another scale if need be.
  void updateItems(const std::function<void(ItemGraphVO&)>& change);

  /// Selects that program, or none when the graph lacks it. The rows do not move.
  void selectItem(const std::string& id);
  /// Empty when no program is selected.
  std::string getSelectedProgramId() const;

  /// The first row in view.
  int topIndex() const { return topIndex_; }

private:
  int count() const { return static_cast<int>(items_.size()); }
  double fittingEndValue() const;
  void setScale(double endValue, bool millions);
  void showValues();
  void setTopIndex(int index);
  void scrollTo(int index);
  void onArrowClick(const GraphArrow& arrow, int rows);
  void onWheel(ui::PointerEvent& event);
  void moveCursor(Point pointer);

  GraphAxis& axis_;
  ui::VBox& rows_;  ///< All rows, behind a window that shows three.
  GraphCursor& graphCursor_;
  ArrowUp& topScroller_;
  ArrowDown& bottomScroller_;

  std::vector<ItemGraphVO> items_;
  std::vector<AwardViewItem*> itemsView_;  ///< One for each record.
  ui::RadioButtonGroup selectorsGroup_;
  double endValue_ = 0;
  int topIndex_ = 0;
  ui::Animation animateScroll_;
};

}  // namespace qv
