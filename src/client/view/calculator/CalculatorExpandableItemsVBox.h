#pragma once

#include "client/view/calculator/ItemExpandableCalculator.h"
#include "client/view/custcomps/ExpandableItemsVBox.h"

namespace qv {

/// The list of a result's items. Its rule of one open item can be switched off, so that all can stand as teasers.
class CalculatorExpandableItemsVBox : public ExpandableItemsVBox {
public:
  /// While this is on, items open and close without the list taking notice.
  void setNeedIgnoreEvents(bool ignore) { needIgnoreEvents_ = ignore; }

  /// The item that counts as open, or null.
  ItemExpandableCalculator* selectedItem() const { return dynamic_cast<ItemExpandableCalculator*>(currentExpanded()); }
  /// Raises SELECTION_CHANGED, also while events are ignored.
  void setCurrentExpandedItem(ItemExpandableCalculator* item) { setCurrentExpanded(item); }

protected:
  void onItemCollapsed(ItemExpandable& item) override {
    if (!needIgnoreEvents_) ExpandableItemsVBox::onItemCollapsed(item);
  }
  void onItemExpanded(ItemExpandable& item) override {
    if (!needIgnoreEvents_) ExpandableItemsVBox::onItemExpanded(item);
  }

private:
  bool needIgnoreEvents_ = false;
};

}  // namespace qv
