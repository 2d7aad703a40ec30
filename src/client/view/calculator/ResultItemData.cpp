/*
 * Builds the record behind one result item and resolves its partner by key in the result's own
 * dictionary. A flight item takes its airline and cabin from the first segment of its group alone.
 */
#include "client/view/calculator/ResultItemData.h"

namespace qv {

ResultItemData ResultItemData::forFlight(const ResultData& result, const FlightGroup& group, bool withFlightNumbers) {
  const auto segments = group.segmentsOf(TicketData(result));
  // front() on an empty vector is undefined, so a group without segments goes on with an empty
  // segment.
  const TicketSegment first = segments.empty() ? TicketSegment() : segments.front();
  ResultItemData item{.all = result,
                      .partnerKey = first.airlineKey(),
                      .partner = group.airline(ResultDictionary(result), first.airlineKey()),
                      .group = group,
                      .flightClass = first.flightClass()};
  if (withFlightNumbers) {
    for (const auto& segment : segments) item.flightNumbers.push_back(segment.flightNumber());
  }
  return item;
}

ResultItemData ResultItemData::forHotel(const ResultData& result, const std::string& hotelKey) {
  return {
      .all = result, .partnerKey = hotelKey, .partner = ResultDictionary(result).partner(PartnerKind::Hotel, hotelKey)};
}

}  // namespace qv
