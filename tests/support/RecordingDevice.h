#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Scene.h"

namespace qv::test {

/// Notes what the client asks of the device. A test sends its notices with `device.raise(Device::ACTIVATE)`.
class RecordingDevice final : public Device {
public:
  Size screenSize() const override { return screen_; }

  void openAddress(std::string_view address, std::string_view window) override {
    openedAddresses.emplace_back(address);
    openedWindows.emplace_back(window);
  }

  bool requestOrientation(std::string_view orientation) override {
    orientationRequests.emplace_back(orientation);
    return canOrient;
  }

  void beginWindowDrag() override { ++windowDrags; }
  void exit() override { exited = true; }

  void resize(Size screen) {
    screen_ = screen;
    raise(RESIZE);
  }

  std::vector<std::string> openedAddresses;
  std::vector<std::string> openedWindows;  ///< One for each address.
  std::vector<std::string> orientationRequests;
  bool canOrient = true;
  int windowDrags = 0;
  bool exited = false;  ///< By exit(), or on a mobile device by a Back key that the client had no use for.

private:
  Size screen_ = Scene::SIZE;
};

}  // namespace qv::test
