#include "hosts/native/QtDevice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "hosts/native/Conversions.h"
#include "hosts/native/PanelView.h"

namespace qv::native {

QtDevice::QtDevice(PanelView& window, HostKind kind) : window_(window), mobile_(kind == HostKind::Mobile) {
  if (!mobile_) {
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFixedSize(window.size());
  }
  window.resized = [this] { raise(RESIZE); };
  window.backIgnored = [this] {
    if (mobile_) exit();
  };

  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &listener_, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && std::exchange(wasActive_, true)) raise(ACTIVATE);
  });
  // Loading the system's network monitor takes a while, and the first picture should not wait for it.
  QTimer::singleShot(std::chrono::seconds(1), &listener_, [this] { watchNetwork(); });
}

QtDevice::~QtDevice() {
  window_.resized = nullptr;
  window_.backIgnored = nullptr;
}

void QtDevice::show() {
  const QRect screen = window_.screen()->availableGeometry();
  if (mobile_ && screen.height() > screen.width()) return window_.showMaximized();

  // On a landscape monitor the mobile client gets a window in the shape of a phone.
  if (mobile_) window_.resize(window_.size().scaled(screen.size() * 0.8, Qt::KeepAspectRatio));
  window_.move(screen.center() - window_.rect().center());
  window_.show();
}

void QtDevice::watchNetwork() {
  if (!QNetworkInformation::loadDefaultBackend()) return;
  const auto* network = QNetworkInformation::instance();
  const auto changed = [this] { raise(NETWORK_CHANGE); };
  QObject::connect(network, &QNetworkInformation::reachabilityChanged, &listener_, changed);
  QObject::connect(network, &QNetworkInformation::transportMediumChanged, &listener_, changed);
}

Size QtDevice::screenSize() const {
  const QSizeF size = window_.size();
  return {size.width(), size.height()};
}

void QtDevice::openAddress(std::string_view address, std::string_view) {
  QDesktopServices::openUrl(QUrl(toQt(address)));
}

bool QtDevice::requestOrientation(std::string_view) {
  // The one turn that is ever asked for is the one that stands the panel upright. Only Wayland takes the hint.
  if (!mobile_ || !window_.windowHandle() || !QGuiApplication::platformName().startsWith(u"wayland")) return false;
  window_.windowHandle()->reportContentOrientationChange(Qt::PortraitOrientation);
  return true;
}

void QtDevice::beginWindowDrag() {
  if (!mobile_) window_.beginWindowDrag();
}

void QtDevice::exit() {
  // Closing the window ends the event loop; queued, so that the handler that asked for it runs to its end first.
  QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace qv::native
