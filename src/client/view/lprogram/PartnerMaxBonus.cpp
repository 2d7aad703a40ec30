/*
 * Fills a bonus strip from the account's own best offer, or else from the service's answer. Both
 * ways end in fill, and the category is kept in step with what the strip shows.
 */
#include "client/view/lprogram/PartnerMaxBonus.h"

#include "client/objects/Utils.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "core/Strings.h"

namespace qv {

PartnerMaxBonus::PartnerMaxBonus() {
  button().onClick([this] { raise(LProgramEvent::SHOW_PARTNERS); });
}

void PartnerMaxBonus::showMaxValue(const Account& account) {
  // Clearing first keeps a late answer for the previous account off this one.
  hideMaxValue();
  if (!account.program()) return;
  if (account.bestOffer()) return fill(account.bestOffer());
  bestPartner_.send(QuorvaneEvent::GET_BEST_PARTNER, account.recID(), [this](const RequestResult& result) {
    if (result.isSuccessfull) fill(BestOffer{result.data});
  });
}

void PartnerMaxBonus::hideMaxValue() {
  bestPartner_.cancel();
  type_.clear();
  hideBonus();
}

void PartnerMaxBonus::fill(const BestOffer& offer) {
  // Returning here leaves the strip hidden and the category empty, as showMaxValue cleared both.
  if (!offer.bonusAward().truthy()) return;
  const auto unit = (qv::contains(toLower(offer.award()), "elite") ? "elite " : "") + offer.unit();
  const auto words = join({offer.bonusRule(), Utils::formatString(offer.bonusAward().text()), unit}, " ");
  showBonus(offer.image(), "Partner Bonuses", std::string(trim(words)), "maxBonusLabel");
  type_ = offer.type();
}

}  // namespace qv
