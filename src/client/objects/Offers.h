#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "client/config/ConfigConstants.h"
#include "client/objects/Account.h"

// Views of a set of partner offers and of the records inside it. The service sends such sets; the calculator makes
// one from its result. Pictures are relative to the service's base address.

namespace qv {

/// In the order in which they are shown.
inline constexpr std::array<std::string_view, 4> OFFER_CATEGORIES{
    ConfigConstants::OFFER_TYPE_AIRLINE, ConfigConstants::OFFER_TYPE_HOTEL, ConfigConstants::OFFER_TYPE_CAR_RENTAL,
    ConfigConstants::OFFER_TYPE_CREDIT_CARD};

/// A partner's standing offer. A bonus has the same fields, and more.
struct Offer : RecordView {
  using RecordView::RecordView;

  /// The partner's.
  std::string name() const { return record["name"].text(); }
  std::string image() const { return record["image"].text(); }
  std::string description() const { return record["desc"].text(); }
  /// What a regular offer earns, in words; of a bonus, the kind of award that it adds to.
  std::string award() const { return record["award"].text(); }
};

/// A partner's limited-time offer.
struct BonusOffer : Offer {
  using Offer::Offer;

  struct Fields {
    std::string description;
    std::string award;
    Value amount;
    std::string bookingTill;  ///< "MM/DD/YYYY".
    std::string travelTill;
    std::string url;
    std::string image;
    std::string name;
    Value id;
    Value partnerId;  ///< Left out when undefined.
  };
  static BonusOffer make(const Fields& fields);

  const Value& id() const;
  const Value& partnerId() const { return record["partnerId"]; }
  /// A number, its digits, or none.
  const Value& amount() const;
  std::string bookingTill() const { return record["booking_till"].text(); }
  std::string travelTill() const { return record["travel_till"].text(); }
  /// The partner's page for the bonus.
  std::string url() const { return record["url"].text(); }
};

/// A bonus that the search between two places has found. It names the program in which it is earned.
struct FoundOffer : BonusOffer {
  using BonusOffer::BonusOffer;

  const Value& id() const;
  const Value& amount() const { return record["bonusAward"]; }
  std::string image() const { return record["partner_image"].text(); }
  std::string programLogo() const { return record["lp_image"].text(); }
  std::string programName() const { return record["lp_name"].text(); }
};

/// The offers of one category.
struct CategoryOffers : RecordView {
  using RecordView::RecordView;

  /// Bonuses alone. The first of them, if any, gives the best offer, with `rule` before it and `unit` after it.
  static CategoryOffers make(const std::vector<BonusOffer>& bonuses, std::string_view rule, std::string_view unit);

  /// A bonus is selected by its position here.
  std::vector<BonusOffer> bonuses() const;
  std::vector<Offer> regular() const;
  BestOffer bestOffer() const { return BestOffer{record["bestOffer"]}; }
  /// Regular offers count only beside a list of bonuses, be it an empty one.
  bool isEmpty() const;
};

/// Offers by category.
struct PartnerOffers : RecordView {
  using RecordView::RecordView;

  /// The calculator's set for one program, as yet without categories.
  static PartnerOffers make(std::string_view programName, std::string_view programLogo, std::string_view type);

  CategoryOffers category(std::string_view type) const { return CategoryOffers{record[type]}; }
  void setCategory(std::string_view type, const CategoryOffers& offers) const { record.set(type, offers.record); }

  /// Only the calculator's set names its program, and the category of its best bonus.
  Program program() const { return Program{record}; }
  std::string type() const { return record["type"].text(); }
};

/// A search between two places, and what it found.
struct OfferSearch : RecordView {
  using RecordView::RecordView;

  /// Without `data` it is also what the service is asked.
  static OfferSearch make(std::string_view fromValue, std::string_view toValue, const Value& data = {});
  /// From the service's answer about a search that it has stored.
  static OfferSearch fromStored(const Value& answer);

  std::string fromValue() const { return record["fromValue"].text(); }
  std::string toValue() const { return record["toValue"].text(); }
  /// A set of FoundOffers; none after a failed search.
  PartnerOffers offers() const;
};

/// A row of the Bonus screen: a program and the best bonus that it has.
struct ProgramBestOffer : Program {
  using Program::Program;

  BestOffer bestOffer() const { return BestOffer{record["bestCalculatedOffer"]}; }
};

}  // namespace qv
