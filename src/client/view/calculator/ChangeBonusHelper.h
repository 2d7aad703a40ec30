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

  /// The first bonus of the first kind that has one, whatever the amounts: the airline's, the booked hotel's, then the
  /// hotel, car-rental and credit-card offers. None when the dictionary does not describe that bonus.
  std::optional<PartnerBonus> bestBonus() const;
  /// All that the dictionary describes, by category. `type` is the category to open.
  PartnerOffers partnerOffers(std::string_view type) const;

private:
  using Bonuses = std::vector<PartnerBonus>;

  Bonuses airlineBonuses() const;
  Bonuses hotelAward() const;
  Bonuses offersIn(const Value& table, PartnerKind kind) const;
  PartnerBonus lookUp(const ResultOffer& offer, PartnerKind kind, std::string_view partnerKey) const;

  ResultData data_;
  ResultDictionary dictionary_;
  std::size_t groupIndex_;
  SelectedOffer selected_;
};

}  // namespace qv
