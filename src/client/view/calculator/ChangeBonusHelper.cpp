/*
 * Finds the partner bonuses that go with a selected program. bestBonus() tries the kinds of
 * partner in a fixed order and settles on one entry, while partnerOffers() gathers all kinds into
 * categories for display. Both work with entries that join an offer to its partner and its bonus
 * from the result's dictionary. An entry's bonus may be missing, so it is tested before the entry
 * is handed out.
 */
#include "client/view/calculator/ChangeBonusHelper.h"

#include "client/messages/MessageStore.h"
#include "client/view/calculator/TripTexts.h"
#include "client/view/mainview/ViewHelper.h"

namespace qv {
namespace {

BonusOffer listEntry(const PartnerBonus& found) {
  const auto& [offer, partner, bonus] = found;
  return BonusOffer::make({.description = bonus.description(),
                           .award = bonus.awardKind(),
                           .amount = offer.amount(),
                           .bookingTill = formatFullDate(bonus.bookingUntil()),
                           .travelTill = formatFullDate(bonus.travelUntil()),
                           .url = bonus.url(),
                           .image = partner.logo(),
                           .name = partner.name(),
                           .id = offer.bonusId(),
                           .partnerId = partner.kind == PartnerKind::Hotel ? offer.partnerId(partner.kind) : Value()});
}

}  // namespace

// The dictionary is built from the member, as the parameter has been moved from by then. For this,
// data_ must be declared ahead of dictionary_.
ChangeBonusHelper::ChangeBonusHelper(ResultData data, std::size_t groupIndex, SelectedOffer selected)
    : data_(std::move(data)), dictionary_(data_), groupIndex_(groupIndex), selected_(std::move(selected)) {}

std::optional<PartnerBonus> ChangeBonusHelper::bestBonus() {
  // The order is the ranking: the chain stops at the first kind that is found, so cars are not
  // looked at once there is a hotel bonus.
  const bool found = hasAirlineBonus() || hasHotelAward() || hasHotelBonus() || hasCarBonus() || hasCreditCardBonus();
  return found && lastCheckedBonus_.bonus ? std::optional(lastCheckedBonus_) : std::nullopt;
}

bool ChangeBonusHelper::check(const Bonuses& kind) {
  // The first entry stands for its whole kind, and no amounts are compared. An empty kind leaves
  // the earlier value in place.
  if (!kind.empty()) lastCheckedBonus_ = kind.front();
  return !kind.empty();
}

PartnerOffers ChangeBonusHelper::partnerOffers(std::string_view type) const {
  using namespace ConfigConstants;
  const auto program = dictionary_.program(selected_.lpId);
  const auto offers = PartnerOffers::make(program.name(), program.logo(), type);
  const auto add = [&](std::string_view category, const Bonuses& bonuses) {
    std::vector<BonusOffer> entries;
    for (const auto& found : bonuses) {
      if (found.bonus) entries.push_back(listEntry(found));
    }
    offers.setCategory(category, CategoryOffers::make(entries, MessageStore::UPTO_RULE.get(),
                                                      ViewHelper::getUnitFromType(program.type())));
  };

  // Awards and bonuses of hotels share one category, and each category is set just once, so the
  // two lists are joined first.
  auto hotels = hotelBonuses();
  for (const auto& award : hotelAward()) hotels.push_back(award);
  add(OFFER_TYPE_AIRLINE, airlineBonuses());
  add(OFFER_TYPE_CAR_RENTAL, carBonuses());
  add(OFFER_TYPE_CREDIT_CARD, creditCardBonuses());
  add(OFFER_TYPE_HOTEL, hotels);
  return offers;
}

ChangeBonusHelper::Bonuses ChangeBonusHelper::airlineBonuses() const {
  const FlightGroup group{data_.flightGroups().at(groupIndex_)};
  Bonuses bonuses;
  for (const auto& offer : awardOf(selected_.lpId, group.awards(selected_.ticketId)).airlineBonuses()) {
    // The partner is the selected airline for each of these offers, not one looked up from the
    // offer.
    bonuses.push_back({offer, group.airline(dictionary_, selected_.airlineId), dictionary_.bonus(offer)});
  }
  return bonuses;
}

ChangeBonusHelper::Bonuses ChangeBonusHelper::hotelAward() const {
  const auto offer = awardOf(selected_.lpId, viewsOf<ProgramAward>(data_.awards())).hotelBonus();
  // A missing amount counts as 0 and gives no entry, so the list holds one award at most.
  if (!data_.isHotel() || offer.amount().numberOr(0) == 0) return {};
  return {lookUp(offer, PartnerKind::Hotel, selected_.hotelID)};
}

ChangeBonusHelper::Bonuses ChangeBonusHelper::offersIn(const Value& table, PartnerKind kind) const {
  Bonuses bonuses;
  for (const auto& offer : viewsOf<ResultOffer>(table[selected_.lpId])) {
    bonuses.push_back(lookUp(offer, kind, keyOf(offer.partnerId(kind))));
  }
  return bonuses;
}

PartnerBonus ChangeBonusHelper::lookUp(const ResultOffer& offer, PartnerKind kind, std::string_view partnerKey) const {
  return {offer, dictionary_.partner(kind, partnerKey), dictionary_.bonus(offer)};
}

}  // namespace qv
