#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "platform/Http.h"

// What can go wrong with a reply.

namespace qv::test {

/// One way of answering badly. `serve` lets the service hear the request, and gives its sound response.
struct Mishap {
  using Serve = std::function<HttpResponse()>;

  std::string name;
  std::function<HttpResponse(const HttpRequest& request, const Serve& serve)> answer;
};

/// The ways in which a call fails as a whole.
const std::vector<Mishap>& failures();

/// Every place inside `envelope`, dropped and changed in each way that suits its kind. The items of a list or a table
/// count as one place. Places that do not hide each other suffer together, in `groups` groups; with enough groups,
/// each suffers alone.
std::vector<Mishap> damagesOf(const Value& envelope, std::size_t groups);

/// The envelope of a remote call's response; undefined for any other response.
Value envelopeOf(const HttpResponse& response);

}  // namespace qv::test
