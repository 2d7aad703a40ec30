#pragma once

#include "client/view/custcomps/ItemExpandable.h"

namespace qv {

struct ItemSelectionEvent : Event {
  static constexpr EventType<ItemSelectionEvent> SELECTION_CHANGED{"selectionChanged"};

  explicit ItemSelectionEvent(ItemExpandable* item) : Event(SELECTION_CHANGED), selectedItem(item) {}

  ItemExpandable* selectedItem;  ///< Null when no item is open.
};

/// A column that keeps at most one of its expandable items open; other children take no part. An item that is opened
/// while another is open waits for that one to close.
class ExpandableItemsVBox : public ui::VBox, public IItemGroup {
public:
  /// Hides all children, and collapses the items.
  void hideItems();
  /// Takes the items' records away.
  void clearItems();
  /// Shows the first `count` children, and hides the rest.
  void showItems(std::size_t count);

  /// The item that counts as open, or null.
  ItemExpandable* currentExpanded() const { return currentExpanded_.get(); }
  /// Opens and closes nothing. Raises SELECTION_CHANGED, also for the same item.
  void setCurrentExpanded(ItemExpandable* item);

protected:
  void onItemCollapsed(ItemExpandable& item) override;
  void onItemExpanded(ItemExpandable& item) override;

private:
  Weak<ItemExpandable> currentExpanded_;
};

}  // namespace qv
