#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/business/ServiceRequest.h"

namespace qv {

template <class Request>
std::shared_ptr<ServiceRequest> create() {
  return std::make_shared<Request>();
}

/// How an event becomes a remote call.
struct Route {
  QuorvaneEvent::Type type;
  std::shared_ptr<ServiceRequest> (*createRequest)();
  std::function<List(const QuorvaneEvent&)> arguments;  ///< Unpacks the event's data.
};

/// One for each type that leads to a remote call.
const std::vector<Route>& routes();

}  // namespace qv
