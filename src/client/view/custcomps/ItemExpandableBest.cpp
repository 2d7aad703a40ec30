/*
 * Shows a category's best offer beside its label in both headers of an expandable item. The best
 * offer is worked out once for a new record and shown in both, before the base class receives the
 * record itself.
 */
#include "client/view/custcomps/ItemExpandableBest.h"

#include "client/objects/Offers.h"
#include "client/view/offerinfo/BestOfferLine.h"
#include "core/Strings.h"

namespace qv {

class ItemExpandableBest::Header : public ui::HBox {
public:
  explicit Header(const ui::TextSource& label)
      : best_(add<BestOfferLine>()), valueType_(best_.add<ui::Label>({.style = "bestOfferWord", .maxWidth = 70})) {
    set({.width = ui::FILL, .gap = 4, .valign = ui::Align::Center});
    // Index 0 puts the label before the offer line, which the initialisers have already added.
    addChild(ui::make<ui::Label>({.style = "itemLabel heading", .width = ui::FILL}, label), 0);
    show({});
  }

  void show(const BestOffer& offer) {
    best_.show(offer);
    // The comparison ignores case, and other awards are shown as given.
    valueType_.setText(toLower(offer.award()) == "redeemable and elite" ? "Redeemable" : offer.award());
    best_.setPresent(offer.bonusAward().truthy());
  }

private:
  BestOfferLine& best_;
  ui::Label& valueType_;
};

ItemExpandableBest::ItemExpandableBest()
    : headers_{&setCollapsedHeaderChildren(ui::make<Header>(itemLabel)),
               &setExpandedHeaderChildren(ui::make<Header>(itemLabel))} {}

void ItemExpandableBest::setDataProvider(std::optional<OfferData> data) {
  const auto best = data ? CategoryOffers{data->data}.bestOffer() : BestOffer();
  for (auto* header : headers_) header->show(best);
  OfferItem::setDataProvider(std::move(data));
}

}  // namespace qv
