#include "client/view/support/SectionStack.h"

#include "ui/Stage.h"

namespace qv {

using ui::FILL;

namespace {

constexpr double ITEM_HEIGHT = 30;

}  // namespace

SectionStack::SectionStack(std::function<void(int)> choose)
    : choose_(std::move(choose)), collapsedItems_(addPage<ui::VBox>()) {
  set({.style = "card sectionCard", .width = FILL, .height = FILL});
  setSelectedChild(&collapsedItems_);
}

ItemCollapsed& SectionStack::addRow(const ui::TextSource& caption) {
  auto& row = collapsedItems_.add<ItemCollapsed>({.height = ITEM_HEIGHT});
  row.items().add<ui::Label>({.style = "itemLabel", .width = FILL}, caption);
  return row;
}

ui::Label& SectionStack::addHeading(const ui::TextSource& text) {
  return collapsedItems_.add<ui::Label>({.style = "heading sectionHeading", .width = FILL}, text);
}

ItemExpanded& SectionStack::addPageWithRow(int state, const ui::TextSource& caption) {
  auto& row = addRow(caption);
  row.onRowClick([this, state] { choose_(state); });

  auto& page = addPage<ItemExpanded>();
  page.setTopHeight(ITEM_HEIGHT - 1);
  page.topItems().add<ui::Label>({.style = "heading", .width = FILL}, caption);
  page.bottomItems().add<ui::Rule>();
  page.on(ItemEvent::ITEM_CLICK, [this] { choose_(COLLAPSED); });

  sections_[state] = {&row, &page};
  return page;
}

void SectionStack::show(int state) {
  if (!sections_.contains(state)) state = COLLAPSED;
  const int before = std::exchange(state_, state);
  if (before == state) return;

  // The keyboard keeps its place: it follows a row into its section, and back.
  const bool hasFocus = contains(ui::Stage::current().focus().focused());
  if (state == COLLAPSED) {
    setSelectedChild(&collapsedItems_);
    if (hasFocus) rowOf(before).items().setFocus();
  } else {
    ItemExpanded* page = sections_.at(state).page;
    setSelectedChild(page);
    if (hasFocus) page->topItems().setFocus();
  }
}

}  // namespace qv
