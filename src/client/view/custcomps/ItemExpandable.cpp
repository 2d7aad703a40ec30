/*
 * Runs an item that switches between a row and an open section. A click on either header leads
 * through setExpandedState or setCollapsedState to setState, which records the new state and
 * starts the matching transition. The section replaces the row at the start of an opening and
 * gives way to it at the end of a closing. So state_ tells where the item is heading, and the
 * visibility of itemExpanded_ what is on screen.
 */
#include "client/view/custcomps/ItemExpandable.h"

#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "ui/Stage.h"

namespace qv {
namespace {

using ui::FILL;

constexpr double GAP = 2;
constexpr double HEADER_HEIGHT = 27;  // As in the row, so that the label stays where it is.

}  // namespace

ItemExpandable::ItemExpandable()
    : itemCollapsed_(add<ItemCollapsed>({.height = ROW_HEIGHT, .gap = GAP})),
      itemExpanded_(add<ItemExpanded>({.width = FILL, .gap = GAP, .present = false})),
      itemExpandedBtnContainer_(itemExpanded_.bottomItems().add<ui::Canvas>({.width = FILL, .height = FILL})),
      itemExpandedBtm_(itemExpandedBtnContainer_.add<ui::VBox>({.width = FILL, .height = FILL})),
      lowerEdge_(addOverlay(ui::make<ui::Rule>({.style = "itemSeparator", .bottom = 0}))) {
  setWidth(FILL);
  // During a transition the section can be taller than the item, and what reaches beyond must not
  // show.
  setClipped(true);
  itemExpanded_.setTopHeight(HEADER_HEIGHT);
  itemExpanded_.setHeight(expandedAreaHeight_);
  setCollapsedHeaderChildren(ui::make<ui::Label>({.style = "itemLabel", .width = FILL}, itemLabel));
  setExpandedHeaderChildren(ui::make<ui::Label>({.style = "itemLabel", .width = FILL}, itemLabel));
  itemExpandedBtm_.setScrolling(ui::Scrolling::Vertical);
  enableItemExpandedScroll();

  itemCollapsed_.onRowClick([this] { setExpandedState(); });
  itemExpanded_.on(ItemEvent::ITEM_CLICK, [this] { setCollapsedState(); });
  on(ui::UiEvent::CREATION_COMPLETE, [this] { onCreationComplete(); });
}

void ItemExpandable::setHeaderToolTip(const ui::TextSource& text) {
  itemCollapsed_.setHeaderToolTip(text);
  itemExpanded_.setHeaderToolTip(text);
}

// Heights

void ItemExpandable::setExpandedAreaHeight(double height) {
  expandedAreaHeight_ = height;
  itemExpanded_.setHeight(height);
  // A running expansion is left alone, because its steps read expandedAreaHeight_ afresh and so
  // end at the new value.
  if (state_ == STATE_EXPANDED && !transition_.isPlaying()) setHeight(height);
}

double ItemExpandable::fittingAreaHeight() {
  // A header of 27, a gap of 2, padding of 5 above and below and content of 100 give 139. Padding
  // at the sides narrows the width at which the content is measured.
  const Insets padding = itemExpanded_.bottomItems().style().padding;
  return itemExpanded_.topItems().height() + itemExpanded_.style().gap + padding.vertical() +
         itemExpandedBtm_.preferredHeight(width() - padding.horizontal());
}

double ItemExpandable::collapsedHeight() {
  return itemCollapsed_.preferredHeight(width());
}

// Transitions

void ItemExpandable::setState(int state) {
  if (std::exchange(state_, state) == state) return;
  if (state == STATE_EXPANDED) beginExpanding();
  if (state == STATE_COLLAPSED) beginCollapsing();
}

void ItemExpandable::beginExpanding() {
  // The listeners come first, because they may ask for the delay, or close the item again.
  raise(ItemEvent::ITEM_EXPAND);
  if (state_ == STATE_EXPANDED && group()) group()->onItemExpanded(*this);
  // A listener or the group may have collapsed the item meanwhile, and this transition must not
  // replace the one which that call started.
  if (state_ == STATE_COLLAPSED) return;

  const bool isOpen = itemExpanded_.visible();
  // An item caught while closing still shows its section, so it opens again from its present
  // height and opacity without a jump.
  const double from = isOpen ? height() : collapsedHeight();
  const double fromAlpha = isOpen ? itemExpandedBtm_.alpha() : 0;
  const auto step = [=, this](double progress) {
    setHeight(ui::interpolate(from, expandedAreaHeight_, progress));
    itemExpandedBtm_.setAlpha(fades_ ? ui::interpolate(fromAlpha, 1, progress) : 1);
  };
  transition_.play({.duration = TRANSITION_DURATION,
                    .delay = startDelay_,
                    .start = [this] { showExpanded(true); },
                    .step = step,
                    .end = [this] { raise(ItemEvent::ITEM_EXPANDED); }});
}

void ItemExpandable::beginCollapsing() {
  // If the section was not shown yet, as during the expand delay, closing starts from the row's
  // height.
  const double from = itemExpanded_.visible() ? height() : collapsedHeight();
  const auto step = [this, from, fromAlpha = itemExpandedBtm_.alpha()](double progress) {
    setHeight(ui::interpolate(from, collapsedHeight(), progress));
    itemExpandedBtm_.setAlpha(fades_ ? ui::interpolate(fromAlpha, 0, progress) : 1);
  };
  const auto end = [this] {
    showExpanded(false);
    // Hands the height back to the layout once the row is there again.
    setHeight(ui::AUTO);
    raise(ItemEvent::ITEM_COLLAPSED);
  };
  transition_.play({.duration = TRANSITION_DURATION, .step = step, .end = end});

  // Raised after play, so that a listener which expands the item again replaces this transition,
  // not the other way round.
  raise(ItemEvent::ITEM_COLLAPSE);
  if (state_ == STATE_COLLAPSED && group()) group()->onItemCollapsed(*this);
}

void ItemExpandable::showExpanded(bool expanded) {
  // Read before the swap, since hiding the focused part could take the focus away.
  const bool hasFocus = contains(ui::Stage::current().focus().focused());
  if (itemExpanded_.visible() == expanded) return;
  itemCollapsed_.setPresent(!expanded);
  itemExpanded_.setPresent(expanded);
  // The keyboard keeps its place in the list.
  if (hasFocus) (expanded ? itemExpanded_.topItems() : itemCollapsed_.items()).setFocus();
}

// The body

void ItemExpandable::enableItemExpanded() {
  itemExpandedBtm_.setEnabled(true);
  enableItemExpandedScroll();
}

void ItemExpandable::disableItemExpanded() {
  itemExpandedBtm_.setEnabled(false);
  disableItemExpandedScroll();
}

void ItemExpandable::enableItemExpandedScroll() {
  IPhoneScrollerManager::addContainer(itemExpandedBtm_, false);
}

void ItemExpandable::disableItemExpandedScroll() {
  IPhoneScrollerManager::removeContainer(itemExpandedBtm_);
}

}  // namespace qv
