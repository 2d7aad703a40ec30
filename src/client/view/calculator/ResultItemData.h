#pragma once

#include <string>
#include <vector>

#include "client/objects/Calculation.h"

namespace qv {

/// What one item of the result list is about: a flight group, or a hotel.
struct ResultItemData {
  /// Flight numbers are for signed-in users only.
  static ResultItemData forFlight(const ResultData& result, const FlightGroup& group, bool withFlightNumbers);
  static ResultItemData forHotel(const ResultData& result, const std::string& hotelKey);

  ResultData all;          ///< The whole result.
  std::string partnerKey;  ///< Of the airline or the hotel, in the result's dictionary.
  ResultPartner partner;

  // A hotel has none of these.
  FlightGroup group;
  std::string flightClass;  ///< The cabin that the group's first flight is booked in.
  std::vector<std::string> flightNumbers;
};

}  // namespace qv
