/*
 * Keeps one item open by acting on the items' reports that they expand or collapse, and raises an
 * event whenever the current item is set.
 */
#include "client/view/custcomps/ExpandableItemsVBox.h"

namespace qv {

void ExpandableItemsVBox::hideItems() {
  for (auto* child : children()) {
    child->setPresent(false);
    if (auto* item = dynamic_cast<ItemExpandable*>(child)) item->collapse();
  }
  setCurrentExpanded(nullptr);
}

void ExpandableItemsVBox::clearItems() {
  for (auto* child : children()) {
    if (auto* item = dynamic_cast<ItemExpandable*>(child)) item->clearDataProvider();
  }
}

void ExpandableItemsVBox::showItems(std::size_t count) {
  for (std::size_t i = 0; i < childCount(); ++i) childAt(i).setPresent(i < count);
}

void ExpandableItemsVBox::setCurrentExpanded(ItemExpandable* item) {
  currentExpanded_ = item;
  dispatchEvent(ItemSelectionEvent(item));
}

void ExpandableItemsVBox::onItemCollapsed(ItemExpandable& item) {
  // A report from an item that is no longer current changes nothing.
  if (currentExpanded_ == &item) setCurrentExpanded(nullptr);
}

void ExpandableItemsVBox::onItemExpanded(ItemExpandable& item) {
  auto* open = currentExpanded();
  if (open == &item) return;
  // The old item collapses before the new one becomes current. In the other order, its report
  // could not clear the old entry, but the event would come while both are open.
  if (open) open->collapse();
  setCurrentExpanded(&item);
  item.setUseExpandDelay(open != nullptr);
}

}  // namespace qv
