/*
 * Builds the records behind offer views and reads them back, choosing between the keys under which
 * a value may stand. The calculator's path goes from single bonuses through a category to a
 * program's set. A search instead wraps the found data as it is, and offers() turns it into the
 * same shape on request, so both can be read through PartnerOffers.
 */
#include "client/objects/Offers.h"

namespace qv {
namespace {

// Returns one of its two arguments by reference, so both must outlive the result.
const Value& eitherOf(const Value& first, const Value& second) {
  return first.isNone() ? second : first;
}

// Anything but an array, a missing list included, gives no views.
template <class View>
std::vector<View> listed(const Value& list) {
  return list.isArray() ? viewsOf<View>(list) : std::vector<View>();
}

}  // namespace

BonusOffer BonusOffer::make(const Fields& fields) {
  const auto record = Value::record({{"desc", fields.description},
                                     {"award", fields.award},
                                     {"awardNumber", fields.amount},
                                     {"booking_till", fields.bookingTill},
                                     {"travel_till", fields.travelTill},
                                     {"url", fields.url},
                                     {"image", fields.image},
                                     {"name", fields.name},
                                     {"id", fields.id}});
  // Setting it regardless would leave a partnerId key in records that have no partner to name.
  if (!fields.partnerId.isUndefined()) record.set("partnerId", fields.partnerId);
  return BonusOffer{record};
}

const Value& BonusOffer::id() const {
  return eitherOf(record["bonusId"], record["id"]);
}

// Tests the text rather than isNone(), so an empty text also falls back to bonusAward.
const Value& BonusOffer::amount() const {
  const Value& number = record["awardNumber"];
  return number.text().empty() ? record["bonusAward"] : number;
}

// Hides the base's id() without being virtual: called through a BonusOffer, bonus_id is not looked
// at.
const Value& FoundOffer::id() const {
  return eitherOf(BonusOffer::id(), record["bonus_id"]);
}

CategoryOffers CategoryOffers::make(const std::vector<BonusOffer>& bonuses, std::string_view rule,
                                    std::string_view unit) {
  const auto list = Value::list();
  for (const auto& bonus : bonuses) list.push(bonus.record);
  const auto record = Value::record({{"bonus", list}});
  // The caller's order decides which bonus is best, as nothing is compared here. An empty list
  // leaves bestOffer unset.
  if (!bonuses.empty()) {
    const auto& best = bonuses.front();
    record.set(
        "bestOffer",
        Value::record({{"bonusRule", rule}, {"award", best.award()}, {"bonusAward", best.amount()}, {"unit", unit}}));
  }
  return CategoryOffers{record};
}

std::vector<BonusOffer> CategoryOffers::bonuses() const {
  return listed<BonusOffer>(record["bonus"]);
}

std::vector<Offer> CategoryOffers::regular() const {
  return listed<Offer>(record["regular"]);
}

// Two regular offers without a "bonus" key count as empty; with "bonus" as an empty list they do
// not.
bool CategoryOffers::isEmpty() const {
  return record["bonus"].isNone() || (bonuses().empty() && regular().empty());
}

PartnerOffers PartnerOffers::make(std::string_view programName, std::string_view programLogo, std::string_view type) {
  return PartnerOffers{Value::record({{"prLogo", programLogo}, {"prName", programName}, {"type", type}})};
}

OfferSearch OfferSearch::make(std::string_view fromValue, std::string_view toValue, const Value& data) {
  return OfferSearch{Value::record({{"data", data}, {"fromValue", fromValue}, {"toValue", toValue}})};
}

OfferSearch OfferSearch::fromStored(const Value& answer) {
  // A place that the answer does not name becomes "XXX", so neither end of the search is blank.
  const auto place = [&](std::string_view key) {
    const auto name = answer["searchparams"][key].text();
    return name.empty() ? "XXX" : name;
  };
  return make(place("from"), place("to"), answer["bonuses"]);
}

PartnerOffers OfferSearch::offers() const {
  const Value& found = record["data"];
  if (found.isNone()) return {};
  // A search has other names for a category's bonuses and for the best of them.
  const auto offers = Value::record();
  for (const auto type : OFFER_CATEGORIES) {
    offers.set(type, Value::record({{"bonus", found[type]["all"]}, {"bestOffer", found[type]["best"]}}));
  }
  return PartnerOffers{offers};
}

}  // namespace qv
