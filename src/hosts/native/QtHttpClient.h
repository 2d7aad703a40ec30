#pragma once

#include <QNetworkAccessManager>

#include "platform/Clock.h"
#include "platform/Http.h"

namespace qv::native {

/// Verifies certificates, and follows a redirect only to an address that may be loaded and is no less secure.
/// Cookies live in memory, for as long as the client.
class QtHttpClient final : public HttpClient {
public:
  /// An answer that grows beyond this many bytes is refused.
  static constexpr qint64 MAX_ANSWER = 32 << 20;

  /// Time limits run on `clock`.
  explicit QtHttpClient(Clock& clock) : clock_(clock) {}

  Subscription send(HttpRequest request, std::function<void(HttpResponse)> done) override;

private:
  Clock& clock_;
  QNetworkAccessManager network_;
};

}  // namespace qv::native
