#include "client/presentation/QuorvaneMobilePM.h"

#include <limits>

#include "client/QuorvaneBrowser.h"
#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Logger.h"
#include "client/presentation/Handshake.h"
#include "ui/Stage.h"

namespace qv {

void QuorvaneMobilePM::initialize(QuorvaneBrowser& view) {
  QuorvanePM::initialize(view);
  getSession();
  cache_.emplace();

  auto& device = Platform::current().device;
  auto& shell = topLevelEventTarget();
  const auto listen = [this](EventDispatcher& source, auto type, auto handler, ListenOptions options = {}) {
    subscriptions_.push_back(source.addEventListener(type, std::move(handler), options));
  };
  listen(device, Device::NETWORK_CHANGE, [this] { getSession(); });
  listen(device, Device::ACTIVATE, [this] { getSession(); });
  listen(device, Device::RESIZE, [this] { onResize(); });
  listen(shell, ShellEvent::TURN_TO_OFFLINE_MODE, [this] { onGoOffline(); });
  listen(shell, QuorvaneEvent::USER_LOGOUT, [this] { onUserLogout(); });
  listen(shell, ShellEvent::CLOSE_WIDGET, [&device] { device.exit(); });
  listen(shell, ShellEvent::DRAG_START, [&device] { device.beginWindowDrag(); });
  listen(ui::Stage::current().root(), ui::KeyEvent::DOWN, [this](ui::KeyEvent& event) { onKeyDown(event); },
         {.capture = true, .priority = std::numeric_limits<int>::max()});
  onResize();
}

void QuorvaneMobilePM::getSession() {
  if (sessionLoader_) return;
  sessionLoader_ = Platform::current().http.send(makeHandshakeRequest(forceSessionReset_),
                                                 [this](const HttpResponse& response) { onLoaderComplete(response); });
}

void QuorvaneMobilePM::onLoaderComplete(const HttpResponse& response) {
  sessionLoader_.cancel();
  const auto code = response.ok() ? readSessionCode(asText(response.body)) : std::nullopt;
  if (!code) return onGoOffline();
  forceSessionReset_ = false;
  loadQV(STATE_ONLINE, *code);
}

void QuorvaneMobilePM::onGoOffline() {
  loadQV(STATE_OFFLINE, ConfigConstants::HASH_OFFLINE);
}

void QuorvaneMobilePM::loadQV(State state, const std::string& userCode) {
  if (std::exchange(applicationState_, state) == state) return;
  QuorvaneModelLocator::getInstance().hash = userCode;
  raise(INITIALIZED);
  topLevelEventTarget().dispatchEvent(ShellEvent(ShellEvent::SET_HASH_ON_NETWORK_AVAILABLE, userCode));
}

void QuorvaneMobilePM::onUserLogout() {
  if (applicationState_ == STATE_OFFLINE) forceSessionReset_ = true;
}

void QuorvaneMobilePM::onKeyDown(ui::KeyEvent& event) {
  if (event.key != Key::Back || !view_->back()) return;
  event.preventDefault();
  event.stopImmediatePropagation();
}

void QuorvaneMobilePM::onResize() {
  auto& device = Platform::current().device;
  const Size screen = device.screenSize();
  if (screen.width > screen.height && !device.requestOrientation(ORIENTATION_LEFT)) {
    Logger::log("can't set orientation");
  }
}

}  // namespace qv
