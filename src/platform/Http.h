#pragma once

#include <functional>
#include <string>

#include "core/Bytes.h"
#include "core/Subscription.h"

namespace qv {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::string contentType;  ///< Of a posted body.
  Bytes body;
  double timeLimit = 60'000;  ///< Milliseconds for the whole exchange.
};

struct HttpResponse {
  enum class Outcome {
    Answered,     ///< Whatever the status.
    Unreachable,  ///< No connection, a broken one, or no answer within the time limit.
    Refused,      ///< Not allowed: a certificate that does not verify, or an address that may not be loaded.
  };

  Outcome outcome = Outcome::Unreachable;
  int status = 0;
  Bytes body;

  bool ok() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }
};

/// All requests of a run share one cookie jar: the service keeps its session there.
class HttpClient {
public:
  virtual ~HttpClient() = default;

  /// Calls `done` exactly once and never from inside this call, unless the subscription ends first.
  virtual Subscription send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

}  // namespace qv
