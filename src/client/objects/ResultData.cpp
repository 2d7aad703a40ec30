/*
 * Turns the service's answer into a result record with a fixed set of keys. Other keys of the
 * answer are left behind, and a listed key that it lacks is stored as null.
 */
#include "client/objects/ResultData.h"

#include "client/properties/Properties.h"

namespace qv {

ResultData ResultData::fromAnswer(const Value& returnData) {
  const auto record = Value::record();
  for (const char* key : {"airlineOffers", "carRentOffers", "creditCardOffers", "dictionary", "flightGroups",
                          "hotelOffers", "searchData", "ticketData"}) {
    record.set(key, returnData.has(key) ? returnData[key] : nullptr);
  }
  const ResultData answer{returnData};
  // Awards in any form but an array become null.
  record.set("awards", answer.awards().isArray() ? answer.awards() : nullptr);
  record.set("resultType", answer.resultType());
  return ResultData{record};
}

bool ResultData::isHotel() const {
  return resultType() == Properties::RESULT_TYPE_HOTEL;
}

}  // namespace qv
