/*
 * Builds the menu's buttons from a list of items and keeps one selected at a time. A click first
 * lets the button select itself, then runs the item's listener and reports the page to the
 * statistics. Selecting by name goes past that click listener, so it neither runs the item nor is
 * tracked.
 */
#include "client/view/mainmenu/Menu.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/view/custcomps/ButtonMultiLine.h"

namespace qv {
namespace {

void onItemClick(const MenuItem& item) {
  // By the default labels, so that the statistics hold the same names in every deployment.
  static constexpr std::pair<std::string_view, std::string_view> pages[] = {{"Totals", "/Menu - Total"},
                                                                            {"Calculator", "/Menu - Calculator"},
                                                                            {"Bonus", "/Menu - Bonuses"},
                                                                            {"Support", "/Menu - Support"}};
  if (!item.enabled) return;
  item.listener();
  for (const auto& [label, page] : pages) {
    if (label == item.label) QuorvaneModelLocator::getInstance().trackPage(page);
  }
}

}  // namespace

ButtonMultiLine& MenuContainer::addButton(const ui::Props& props, const std::string& label) {
  auto& button = add<ButtonMultiLine>(props, label);
  button.on(ButtonMultiLineEvent::ITEM_SELECTED, [this, &button] {
    // The cast relies on each child having been made by addButton, so nothing else may be added to
    // this container.
    for (auto* child : children()) {
      if (child != &button) static_cast<ButtonMultiLine*>(child)->setSelected(false);
    }
  });
  return button;
}

void Menu::setMenuItems(const std::vector<MenuItem>& items) {
  removeAllChildren();
  for (const auto& item : items) {
    auto& button = addButton({.name = item.label, .height = item.height, .minWidth = item.width}, item.label);
    button.setSelected(item.selected);
    button.setEnabledAsButton(item.enabled);
    // The item is copied into the listener, because the caller's list may be gone when the click
    // comes.
    button.on(ui::PointerEvent::CLICK, [item] { onItemClick(item); }, {.priority = -1});  // After it selected itself.
  }
}

void Menu::selectItemByName(const std::string& name) {
  // Stored even when no button bears the name.
  selectedItemName_ = name;
  if (auto* button = childNamed(name)) static_cast<ButtonMultiLine*>(button)->setSelected(true);
}

}  // namespace qv
