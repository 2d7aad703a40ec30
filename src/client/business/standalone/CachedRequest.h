#pragma once

#include "client/business/ServiceRequest.h"

// The offline cache is the presentation model's. Requests reach it over the top-level event target, never over the
// bus, so no screen hears any of this.

namespace qv {

/// Hands the cache an answer to keep; without data, tells it to delete the user's files.
void relayToCache(QuorvaneEvent::Type type, QuorvaneEvent::Data data = Value(nullptr));

/// The cache's answer to a request, or the empty failed result when it gives none.
RequestResult askCache(const RequestType& type);

/// A `Request` whose successful answers are cached, and whose failed calls are answered from the cache. An answer
/// whose data are not of the expected kind leaves the cache alone, so that it never replaces a good file.
template <class Request, const RequestType& type, bool (Value::*isOfExpectedKind)() const>
class CachedRequest : public Request {
protected:
  virtual void relay(const RequestResult& result) { relayToCache(type.result, result); }

  void onResult(const RequestResult& result) override {
    if (result.isSuccessfull && result.data.truthy() && (result.data.*isOfExpectedKind)()) relay(result);
    Request::onResult(result);
  }

  void onFault() override { Request::onResult(askCache(type)); }
};

}  // namespace qv
