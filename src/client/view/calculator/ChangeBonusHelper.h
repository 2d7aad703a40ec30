#pragma once

#include <optional>
#include <vector>

#include "client/objects/Calculation.h"
#include "client/objects/Offers.h"
#include "client/view/calculator/ICalculatorExpandedRenderer.h"

namespace qv {

/// An offer of a result, with what the dictionary says about it.
struct PartnerBonus {
  ResultOffer offer;
  ResultPartner partner;  ///< Empty when the dictionary lacks it.
  ResultBonus bonus;      ///< Likewise.
};

/// Finds the partner bonuses that a result holds for the choice that stands in one of its items.
class ChangeBonusHelper {
public:
  /// `groupIndex` is the flight group that the item shows; a hotel result has no use for it.
  ChangeBonusHelper(ResultData data, std::size_t groupIndex, SelectedOffer selected);

  /// The first bonus of the first kind that has one, whatever the amounts. None when the dictionary does not describe
  /// that bonus.
  std::optional<PartnerBonus> bestBonus();
  /// All that the dictionary describes, by category. `type` is the category to open.
  PartnerOffers partnerOffers(std::string_view type) const;

private:
  using Bonuses = std::vector<PartnerBonus>;

  bool hasAirlineBonus() { return check(airlineBonuses()); }
  bool hasHotelAward() { return check(hotelAward()); }
  bool hasHotelBonus() { return check(hotelBonuses()); }
  bool hasCarBonus() { return check(carBonuses()); }
  bool hasCreditCardBonus() { return check(creditCardBonuses()); }
  /// Whether there is any; the first becomes the last checked bonus.
  bool check(const Bonuses& kind);

  Bonuses airlineBonuses() const;
  /// That of the booked hotel itself.
  Bonuses hotelAward() const;
  Bonuses hotelBonuses() const { return offersIn(data_.hotelOffers(), PartnerKind::Hotel); }
  Bonuses carBonuses() const { return offersIn(data_.carRentOffers(), PartnerKind::CarRental); }
  Bonuses creditCardBonuses() const { return offersIn(data_.creditCardOffers(), PartnerKind::CreditCard); }
  Bonuses offersIn(const Value& table, PartnerKind kind) const;
  PartnerBonus lookUp(const ResultOffer& offer, PartnerKind kind, std::string_view partnerKey) const;

  ResultData data_;
  ResultDictionary dictionary_;
  std::size_t groupIndex_;
  SelectedOffer selected_;
  PartnerBonus lastCheckedBonus_;
};

}  // namespace qv
