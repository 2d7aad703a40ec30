#pragma once

#include <QObject>

#include "platform/Platform.h"

namespace qv::native {

class PanelView;

/// Dresses the window for a desktop or for a mobile device, and passes on what the system reports.
class QtDevice final : public Device {
public:
  QtDevice(PanelView& window, HostKind kind);
  ~QtDevice() override;

  void show();

  Size screenSize() const override;
  void openAddress(std::string_view address, std::string_view window) override;
  bool requestOrientation(std::string_view orientation) override;
  void beginWindowDrag() override;
  void exit() override;

private:
  void watchNetwork();

  PanelView& window_;
  bool mobile_;
  bool wasActive_ = false;  ///< The first activation is the start, not a return.
  QObject listener_;        ///< The receiving end of the system's signals.
};

}  // namespace qv::native
