/*
 * Sends a GET or POST through Qt's network stack and hands the outcome to a callback at most once.
 * The signals of the reply and a timer all lead into one exchange, which judges redirects and
 * gathers the body up to a limit. Whichever comes first, the end of the reply, a refusal or the
 * time limit, detaches the exchange before the callback runs. The exchange lives in the closure of
 * the returned subscription, which also ends the request early without an outcome.
 */
#include "hosts/native/QtHttpClient.h"

#include <QNetworkReply>
#include <QPointer>

#include "core/Address.h"
#include "hosts/native/Conversions.h"

namespace qv::native {
namespace {

using Outcome = HttpResponse::Outcome;

constexpr int MAX_REDIRECTS = 10;

Outcome outcomeOf(const QNetworkReply& reply, int status) {
  switch (reply.error()) {
    case QNetworkReply::NoError: return Outcome::Answered;
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError: return Outcome::Refused;
    // Qt counts an error status as a failure too; the failures of the connection have the lowest codes.
    default:
      // A 404 comes as ContentNotFoundError, code 203, which is above UnknownProxyError at 199, so
      // it counts as answered. A refused connection has code 1 and is unreachable.
      return status >= 400 && reply.error() > QNetworkReply::UnknownProxyError ? Outcome::Answered
                                                                               : Outcome::Unreachable;
  }
}

/// One request in flight.
class Exchange {
public:
  Exchange(QNetworkReply* reply, Clock& clock, double timeLimit, std::function<void(HttpResponse)> done)
      : reply_(reply), done_(std::move(done)), address_(reply->url()) {
    timeLimit_ = clock.setTimeout(timeLimit, [this] { finish({.outcome = Outcome::Unreachable}); });
    QObject::connect(reply, &QNetworkReply::redirected, &listener_, [this](const QUrl& to) { onRedirect(to); });
    QObject::connect(reply, &QNetworkReply::readyRead, &listener_, [this] { onData(); });
    QObject::connect(reply, &QNetworkReply::finished, &listener_, [this] { onFinished(); });
  }

  void end() {
    // Serves both cancelling and finishing. The exchange below leaves `reply_` null, so a second
    // call does nothing more to the reply.
    timeLimit_.cancel();
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
      // Aborting makes the reply emit finished(), which must not come back here as an outcome.
      reply->disconnect(&listener_);
      // The reply may be in the middle of a signal, where it does not bear being aborted.
      QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
      // Posted after the abort, so the reply is still there when the abort runs.
      reply->deleteLater();
    }
  }

private:
  void onRedirect(const QUrl& to) {
    const bool lessSecure = address_.scheme() == u"https" && to.scheme() != u"https";
    if (lessSecure || !isAddressAllowed(to.toEncoded().toStdString(), AddressUse::Load)) {
      return finish({.outcome = Outcome::Refused});
    }
    address_ = to;
    // Under the user-verified policy Qt follows a redirect only after this signal.
    Q_EMIT reply_->redirectAllowed();
  }

  void onData() {
    // A compressed answer unfolds as it is read, so the read itself is bounded.
    while (reply_->bytesAvailable() > 0 && body_.size() <= QtHttpClient::MAX_ANSWER) {
      // Pieces are at most 65536 bytes, so the body passes the limit by no more than one of them.
      const QByteArray piece = reply_->read(1 << 16);
      if (piece.isEmpty()) break;
      body_ += piece;
    }
    if (body_.size() > QtHttpClient::MAX_ANSWER) finish({.outcome = Outcome::Refused});
  }

  void onFinished() {
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const Outcome outcome = outcomeOf(*reply_, status);
    finish(outcome == Outcome::Answered ? HttpResponse{outcome, status, fromQt(body_)} : HttpResponse{outcome});
  }

  void finish(HttpResponse response) {
    // Comes before the callback, so that neither the timer nor a signal can finish the exchange
    // again.
    end();
    std::exchange(done_, nullptr)(std::move(response));  // May destroy this exchange.
  }

  QPointer<QNetworkReply> reply_;
  std::function<void(HttpResponse)> done_;
  QUrl address_;  ///< Where the redirects have led so far.
  QByteArray body_;
  Subscription timeLimit_;
  QObject listener_;  ///< The receiving end of the reply's signals.
};

}  // namespace

Subscription QtHttpClient::send(HttpRequest request, std::function<void(HttpResponse)> done) {
  if (!isAddressAllowed(request.url, AddressUse::Load)) {
    // The refusal goes through the clock instead of being called from here, so the caller gets its
    // subscription as for a real request.
    return clock_.setTimeout(0, [done = std::move(done)] { done({.outcome = Outcome::Refused}); });
  }

  QNetworkRequest message{QUrl(toQt(request.url))};
  message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  message.setMaximumRedirectsAllowed(MAX_REDIRECTS);
  message.setHeader(QNetworkRequest::UserAgentHeader, "Quorvane");

  const bool isPost = request.method == HttpRequest::Method::Post;
  if (isPost) message.setHeader(QNetworkRequest::ContentTypeHeader, toQt(request.contentType));
  QNetworkReply* reply = isPost ? network_.post(message, toQt(request.body)) : network_.get(message);

  auto exchange = std::make_shared<Exchange>(reply, clock_, request.timeLimit, std::move(done));
  // Once send() returns, this closure is the exchange's only owner.
  return Subscription([exchange] { exchange->end(); });
}

}  // namespace qv::native
