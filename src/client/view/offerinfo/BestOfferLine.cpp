/*
 * Puts a best offer's rule, amount and unit side by side in three labels, with the digits of the
 * amount grouped: "25000" is shown as "25,000".
 */
#include "client/view/offerinfo/BestOfferLine.h"

#include "client/view/mainview/ViewHelper.h"

namespace qv {

BestOfferLine::BestOfferLine()
    : rule_(add<ui::Label>({.style = "bestOfferWord"})),
      value_(add<ui::Label>({.style = "countShortItemLabel"})),
      unit_(add<ui::Label>({.style = "bestOfferWord"})) {
  setStyleName("bestOfferLine");
}

void BestOfferLine::show(const BestOffer& offer) {
  rule_.setText(offer.bonusRule());
  value_.setText(offer.bonusAward().truthy() ? ViewHelper::formatString(offer.bonusAward().text()) : "");
  unit_.setText(offer.unit());
}

}  // namespace qv
