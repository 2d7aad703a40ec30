/*
 * Checks the answers of the calculator and the airline list and stores them in the model before
 * the result event goes out.
 */
#include "client/business/OfferRequests.h"

#include "client/model/QuorvaneModelLocator.h"

namespace qv {

void CalculationRequest::onResult(const RequestResult& result) {
  if (!result.isSuccessfull || !result.data.isRecord()) {
    // The previous calculation stays in the model, also when a success brings no record.
    return ServiceRequest::onResult(RequestResult(false, result.errors()));
  }
  const auto calculation = ResultData::fromAnswer(result.data);
  model_.resultData = calculation;
  ServiceRequest::onResult(RequestResult(true, calculation.record));
}

void GetAirlinesRequest::onResult(const RequestResult& result) {
  if (!result.isSuccessfull) {
    model_.AvailAirline = Value::list();
  } else if (result.data.truthy()) {
    // A success with an empty payload never gets here and keeps the earlier list.
    model_.AvailAirline = result.data.isArray() ? Value::list(result.data.items()) : Value(nullptr);
  }
  ServiceRequest::onResult(result);
}

}  // namespace qv
