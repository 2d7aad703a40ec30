/*
 * Spreads a set of offers over a fixed row of accordion items, one for each category that has
 * offers, and sizes the open one to the room left. A derived constructor must call
 * createExpandableItems before the first fill, since the items are taken by index.
 */
#include "client/view/lprogram/PartnerOffersBase.h"

#include <algorithm>

#include "client/messages/MessageStore.h"

namespace qv {

using ui::FILL;

PartnerOffersBase::PartnerOffersBase()
    : WorkArea(MessageStore::POV_HEADER1, MessageStore::POV_HEADER2),
      headerContainer_(bottomItems().add<ui::VBox>({.style = "offersHeader", .width = FILL})),
      noOffers_(bottomItems().add<ui::Text>({.style = "noOffers", .width = FILL, .present = false},
                                            "There are no offers at the moment.")),
      mainArea_(bottomItems().add<ExpandableItemsVBox>({.width = FILL, .height = FILL})) {
  setBottomStyle("offersBody");
  bottomItems().addChild(ui::make<ui::Rule>(), 1);  // Below the header.
  mainArea_.setClipped(true);
  mainArea_.on(ui::UiEvent::RESIZE, [this] { fitItems(); });
  on(ui::UiEvent::HIDE, [this] { setViewDefaults(); });
}

void PartnerOffersBase::fillView(const PartnerOffers& offers) {
  shown_ = 0;
  for (const auto type : OFFER_CATEGORIES) {
    const auto category = offers.category(type);
    if (category.isEmpty()) continue;
    // Items are packed without gaps: if only the first and third categories have offers, they take
    // items 0 and 1.
    auto& item = *items_[shown_++];
    item.setDataProvider(OfferData{std::string(type), category.record, isBonusInteractive(type)});
    item.itemLabel = labelOf(type);
  }
  mainArea_.showItems(shown_);
  // Without a set nothing is known of the offers.
  noOffers_.setPresent(shown_ == 0 && !offers.record.isNone());
  fitItems();
}

void PartnerOffersBase::fitItems() {
  if (shown_ == 0) return;
  // One item is open, so the others each cost a row: with three shown, the open area gets the
  // height less two rows, but never less than 0.
  const double closedRows = static_cast<double>(shown_ - 1) * ItemExpandable::ROW_HEIGHT;
  for (auto* item : items_) item->setExpandedAreaHeight(std::max(0.0, mainArea_.height() - closedRows));
}

void PartnerOffersBase::expandCategory(std::string_view type) {
  if (shown_ == 0) return;
  // Starting from the first item makes it the fallback for an empty or absent category.
  auto* wanted = items_.front();
  for (std::size_t i = 0; i < shown_; ++i) {
    if (items_[i]->dataProvider()->type == type) wanted = items_[i];
  }
  wanted->expand();
}

void PartnerOffersBase::hideItems() {
  shown_ = 0;
  mainArea_.hideItems();
  noOffers_.setPresent(false);
}

void PartnerOffersBase::setViewDefaults() {
  hideItems();
  mainArea_.clearItems();
}

}  // namespace qv
