#pragma once

#include <vector>

#include "client/objects/Offers.h"
#include "client/view/custcomps/ExpandableItemsVBox.h"
#include "client/view/custcomps/ItemExpandableBest.h"
#include "client/view/custcomps/WorkArea.h"

namespace qv {

/// A screen of partner offers: a header, over an accordion of the categories that have any. The open category takes
/// all the room that the others leave. Hiding the screen empties it.
class PartnerOffersBase : public WorkArea {
protected:
  PartnerOffersBase();

  /// Makes the items, once: each an `Item` that opens a `List`.
  template <class Item, class List>
  void createExpandableItems() {
    for (std::size_t i = 0; i < OFFER_CATEGORIES.size(); ++i) {
      items_.push_back(&mainArea_.add<Item>({.present = false}));
      items_.back()->setExpandedRenderer(OfferItem::rendererClass<List>());
    }
  }

  /// Shows the categories that are not empty, and opens none.
  virtual void fillView(const PartnerOffers& offers);
  virtual std::string labelOf(std::string_view type) const { return std::string(type) + ":"; }
  virtual bool isBonusInteractive(std::string_view /*type*/) const { return false; }
  /// Opens that category, or the first when it is not shown.
  void expandCategory(std::string_view type = {});
  void hideItems();
  virtual void setViewDefaults();

  ui::VBox& headerContainer_;

private:
  void fitItems();

  ui::Text& noOffers_;
  ExpandableItemsVBox& mainArea_;
  std::vector<OfferItem*> items_;
  std::size_t shown_ = 0;  ///< The shown items are the first ones.
};

}  // namespace qv
