#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/presentation/OfflineCache.h"
#include "client/presentation/QuorvanePM.h"
#include "platform/Http.h"

namespace qv {

namespace ui {
struct KeyEvent;
}

/// The presentation model of every host: it obtains the session code, moves the client between online and offline,
/// owns the offline cache, and deals with the device.
class QuorvaneMobilePM : public QuorvanePM {
public:
  static constexpr char ORIENTATION_LEFT[] = "rotatedLeft";

  void initialize(QuorvaneBrowser& view) override;
  /// From the first answer or failure of a handshake on.
  bool isInitialized() const override { return applicationState_ != STATE_FIRST_LAUNCH; }

private:
  enum State { STATE_FIRST_LAUNCH, STATE_OFFLINE, STATE_ONLINE };

  /// Starts a handshake, unless one is in flight.
  void getSession();
  void onLoaderComplete(const HttpResponse& response);
  void onGoOffline();
  /// Announces the state and its session code, unless the client is in that state already.
  void loadQV(State state, const std::string& userCode);
  void onUserLogout();
  void onKeyDown(ui::KeyEvent& event);
  void onResize();

  State applicationState_ = STATE_FIRST_LAUNCH;
  bool forceSessionReset_ = false;  ///< The user signed out while the service could not be told.
  Subscription sessionLoader_;
  std::optional<OfflineCache> cache_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
