#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/objects/ResultData.h"
#include "client/objects/ValueObjects.h"

// Views of the records inside a calculator result. Its tables are keyed "_" + id; a key or an index that points at
// nothing gives an empty view.

namespace qv {

/// The key under which a result's tables hold the record with that id.
inline std::string keyOf(const Value& id) {
  return "_" + id.text();
}

/// The kinds of company in a result. Each has a table of its own, and its own prefix to the keys of its records.
enum class PartnerKind { Airline, Hotel, CarRental, CreditCard };

/// An airline, a hotel, a car-rental company or a credit card.
struct ResultPartner : RecordView {
  ResultPartner() = default;
  ResultPartner(Value value, PartnerKind of) : RecordView(std::move(value)), kind(of) {}

  std::string name() const { return field("Name"); }
  /// A path from the service, or an address; empty when there is no logo.
  std::string logo() const;
  /// What stands before an airline's flight numbers.
  std::string code() const { return field("Code"); }

  PartnerKind kind = PartnerKind::Airline;

private:
  std::string field(std::string_view suffix) const;
};

/// A fare of an airline.
struct TicketClass {
  std::string key;
  std::string name;
};

/// The fares of an airline, by cabin: "Economy", "Business".
struct AirlineClasses {
  explicit AirlineClasses(const ResultPartner& airline) : table(airline.record["ticketClasses"]) {}

  std::vector<TicketClass> of(std::string_view cabin) const;
  /// The key of the fare that a search in that cabin stands for; empty when there is none.
  std::string defaultOf(std::string_view cabin) const;

  Value table;
};

/// The terms of a partner bonus. A text in the place of its record counts as no bonus.
struct ResultBonus : RecordView {
  using RecordView::RecordView;

  std::string description() const { return record["bonusDesc"].text(); }
  /// AWARD_REDEEMABLE or AWARD_ELITE.
  std::string awardKind() const { return record["bonusReType"].text(); }
  /// One of ConfigConstants::OFFER_TYPE_...
  std::string category() const { return record["bonusType"].text(); }
  std::string url() const { return record["bonusFullUrl"].text(); }
  // Seconds since 1970.
  const Value& bookingUntil() const { return record["bonusBookingPeriodTo"]; }
  const Value& travelUntil() const { return record["bonusTravelPeriodTo"]; }
};

/// What one partner's bonus is worth in one program.
struct ResultOffer : RecordView {
  using RecordView::RecordView;

  const Value& bonusId() const { return record["bonusID"]; }
  const Value& amount() const { return record["bonusAward"]; }
  const Value& partnerId(PartnerKind kind) const;
};

/// What the trip earns in one program.
struct ProgramAward : RecordView {
  using RecordView::RecordView;

  /// For earned(): the miles or points that can be redeemed.
  static constexpr std::string_view REDEEMABLE = "mfs";

  const Value& programId() const { return record["lpID"]; }
  std::string programKey() const { return keyOf(programId()); }
  /// Of REDEEMABLE or of one of the ELITE_KINDS, with the airline's or the hotel's own bonus.
  const Value& earned(std::string_view kind) const { return record["totalAwardWithBonuses"][kind]; }
  std::vector<ResultOffer> airlineBonuses() const { return viewsOf<ResultOffer>(record["airlineBonusesAward"]); }
  /// The bonus of a hotel result's own hotel.
  ResultOffer hotelBonus() const { return ResultOffer{record["bonusAward"]}; }
};

/// The first of `awards` that is for that program.
ProgramAward awardOf(std::string_view programKey, const std::vector<ProgramAward>& awards);

/// A loyalty program, with the user's account in it if there is one.
struct ResultProgram : RecordView {
  using RecordView::RecordView;

  /// For held(): the balance.
  static constexpr std::string_view BALANCE = "total";

  std::string name() const { return record["lpName"].text(); }
  /// Relative to the service's base address.
  std::string logo() const { return record["lpLogo"].text(); }
  /// "miles" or "points".
  std::string type() const { return record["lpType"].text(); }
  std::string description() const;
  /// False when the service cannot read this program's accounts.
  bool isTrackable() const { return !looselyEqual(record["lpHasScraper"], 0); }

  std::vector<RedeemablePointObject> milestones() const;
  /// Those of the ELITE_KINDS that the program counts, in its own order.
  std::vector<std::string> eliteKinds() const;
  /// The member classes, with what each takes of one elite kind.
  std::vector<RedeemablePointObject> eliteTiers(std::string_view kind) const;

  /// What the account has: its BALANCE, or one of the ELITE_KINDS. None when that is unknown.
  const Value& held(std::string_view kind) const { return record["userData"][kind]; }
  std::string expirationDate() const { return held("lpExpDate").text(); }
  std::string memberNumber() const { return held("login").text(); }
  std::string memberClass() const { return held("memberClassName").text(); }
};

/// The look-up tables of a result.
struct ResultDictionary : RecordView {
  ResultDictionary() = default;
  explicit ResultDictionary(const ResultData& result) : RecordView(result.dictionary()) {}

  ResultProgram program(std::string_view key) const { return ResultProgram{record["lps"][key]}; }
  ResultBonus bonus(const ResultOffer& offer) const { return ResultBonus{record["bonuses"][keyOf(offer.bonusId())]}; }
  ResultPartner partner(PartnerKind kind, std::string_view key) const;
  std::vector<std::string> partnerKeys(PartnerKind kind) const;
};

/// One flight of a ticket.
struct TicketSegment : RecordView {
  using RecordView::RecordView;

  std::string airlineKey() const { return keyOf(record["airlineID"]); }
  std::string flightNumber() const { return record["flightNumber"].text(); }
  std::string airportFrom() const { return record["airportFrom"].text(); }
  std::string airportTo() const { return record["airportTo"].text(); }
  /// False for a flight of the way back.
  bool isOutbound() const { return record["direction"].text() == "Direct"; }
  /// The booked cabin.
  std::string flightClass() const { return record["flightClass"].text(); }
};

/// The search as the service read it. Days are seconds since 1970.
struct SearchData : RecordView {
  explicit SearchData(const ResultData& result) : RecordView(result.searchData()) {}

  // A flight.
  std::string airportFrom() const { return record["airportFrom"].text(); }
  std::string airportTo() const { return record["airportTo"].text(); }
  const Value& depatureDate() const { return record["depatureDate"]; }
  const Value& returnDate() const { return record["returnDate"]; }
  bool isOneWay() const;
  std::string ticketClass() const { return record["ticketClass"].text(); }
  std::string passengers() const { return record["passengers"].text(); }

  // A stay.
  std::string location() const { return record["location"].text(); }
  const Value& checkIn() const { return record["checkIn"]; }
  const Value& checkOut() const { return record["checkOut"]; }
  std::string persons() const { return record["persons"].text(); }
};

/// What was booked.
struct TicketData : RecordView {
  explicit TicketData(const ResultData& result) : RecordView(result.ticketData()) {}

  // The price of a flight, and the symbol that stands before it.
  const Value& price() const { return record["price"]; }
  std::string currencyPref() const { return record["currencyPref"].text(); }
  // The same of a stay.
  std::string cost() const { return record["cost"].text(); }
  std::string currency() const { return record["currency"].text(); }

  std::vector<TicketSegment> segments() const { return viewsOf<TicketSegment>(record["segments"]); }
  /// The programs that suit the ticket, best first. Only their ids are given.
  std::vector<ProgramAward> bestPrograms() const { return viewsOf<ProgramAward>(record["bestLps"]); }
};

/// The flights of a ticket that earn together.
struct FlightGroup : RecordView {
  using RecordView::RecordView;

  /// In travel order, without those that the ticket lacks.
  std::vector<TicketSegment> segmentsOf(const TicketData& ticket) const;
  /// The dictionary's airline, or else one that has only the name which the group gives it.
  ResultPartner airline(const ResultDictionary& dictionary, std::string_view key) const;
  std::vector<ProgramAward> awards(std::string_view ticketKey) const {
    return viewsOf<ProgramAward>(record["awards"][ticketKey]);
  }
};

}  // namespace qv
