#pragma once

#include <string>

#include "client/objects/RecordView.h"

namespace qv {

/// One result of the calculator. `record` is what a successful calculation carries as its data, and what is sent
/// back to have the details e-mailed.
struct ResultData : RecordView {
  using RecordView::RecordView;

  /// A new result from the service's answer.
  static ResultData fromAnswer(const Value& returnData);

  // The partner offers, by program.
  const Value& airlineOffers() const { return record["airlineOffers"]; }
  const Value& carRentOffers() const { return record["carRentOffers"]; }
  const Value& creditCardOffers() const { return record["creditCardOffers"]; }
  const Value& hotelOffers() const { return record["hotelOffers"]; }

  /// The look-up tables of airlines, hotels, programs, bonuses, car rentals and credit cards, keyed "_" + id.
  const Value& dictionary() const { return record["dictionary"]; }
  const Value& flightGroups() const { return record["flightGroups"]; }
  /// The search as the service read it.
  const Value& searchData() const { return record["searchData"]; }
  const Value& ticketData() const { return record["ticketData"]; }
  /// A list, or null.
  const Value& awards() const { return record["awards"]; }

  std::string resultType() const { return record["resultType"].text(); }
  bool isHotel() const;
};

}  // namespace qv
