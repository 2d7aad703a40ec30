/*
 * Owns the parts of a native build and exposes them as one Platform.
 */
#pragma once

#include "hosts/native/QtClock.h"
#include "hosts/native/QtDevice.h"
#include "hosts/native/QtHttpClient.h"
#include "hosts/native/QtScene.h"
#include "hosts/native/QtXmlParser.h"
#include "hosts/native/Stores.h"

namespace qv::native {

/// Every part of the platform for an installed build. Needs a QApplication.
class NativeHost {
public:
  NativeHost(HostKind kind, LaunchSettings settings, const QString& storageDirectory);

  const Platform& platform() const { return platform_; }
  PanelView& window() { return scene_.view(); }
  void show() { device_.show(); }

private:
  // Construction follows this order and destruction reverses it: the scene and HTTP client take
  // the clock, and the device's destructor still touches the scene's view.
  QtClock clock_;
  QtScene scene_{clock_};
  QtHttpClient http_{clock_};
  QtXmlParser xml_;
  QtDevice device_;
  DirectoryStore files_;
  PropsStore store_{files_};
  Platform platform_;
};

}  // namespace qv::native
