#pragma once

#include <functional>

#include "client/controller/QuorvaneEvent.h"
#include "core/Subscription.h"

namespace qv {

/// Shows the busy overlay until the handle ends, and lets go of it exactly once. After a RESET_PRELOADER there is
/// nothing left to let go of, so the handle never takes away what somebody else has shown since.
Subscription holdPreloader();

/// A screen's question to the service; keep one as a member for each kind of question:
///
///     update_.sendBusy(QuorvaneEvent::UPDATE_ACCOUNT, account.recID(), [this](const RequestResult& result) { ... });
///
/// The handler hears the result of its own request and of no other, once and never from inside `send`. Sending
/// again, cancelling and destroying drop the answer that is still due: the call itself goes on, writes the model and
/// raises its result event for whoever listens.
class PendingRequest {
public:
  using Handler = std::function<void(const RequestResult&)>;

  PendingRequest() = default;
  PendingRequest(const PendingRequest&) = delete;
  PendingRequest& operator=(const PendingRequest&) = delete;

  void send(const RequestType& type, QuorvaneEvent::Data data, Handler handler);
  void send(const RequestType& type, Handler handler);

  /// As `send`, under the busy overlay. It is let go of just before the handler runs, or when the answer is dropped.
  void sendBusy(const RequestType& type, QuorvaneEvent::Data data, Handler handler);
  void sendBusy(const RequestType& type, Handler handler);

  void cancel();
  /// An answer is due. Already false inside the handler.
  bool isPending() const { return static_cast<bool>(listener_); }

private:
  void start(const RequestType& type, QuorvaneEvent::Data data, Handler handler, Subscription overlay);

  Subscription listener_;
  Subscription overlay_;
};

}  // namespace qv
