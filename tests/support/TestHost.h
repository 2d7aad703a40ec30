#pragma once

#include <memory>

#include "platform/Platform.h"
#include "support/FakePage.h"
#include "support/RecordingDevice.h"
#include "support/ScriptedHttp.h"
#include "support/VirtualClock.h"

namespace qv::native {
class PanelView;
}

namespace qv::test {

/// The real Qt scene, XML parser and stores (in a temporary directory), with time, network, device and page in the
/// test's hands. It outlives the client, so a second Application on the same host is a restart.
class TestHost {
public:
  TestHost();
  ~TestHost();

  /// The stores come with the installed kinds, the page with the web.
  Platform platform(HostKind kind = HostKind::Desktop);

  Scene& scene();
  XmlParser& xml();
  KeyValueStore& store();
  FileStore& files();
  std::string storageDirectory() const;
  native::PanelView& window();

  /// Runs what is due, and frames until none is asked for; gives up on an endless animation after three seconds.
  void settle();
  /// Lets exactly that much time pass.
  void wait(double milliseconds);

  /// The colour on the screen at a point of the panel.
  Rgb colorAt(Point point);
  /// Writes NAME.png at twice the panel's size into $QUORVANE_SCREENSHOTS. Does nothing when that is not set.
  void screenshot(std::string_view name);

  LaunchSettings settings{.serviceUrl = "https://service.test", .authKey = "test-key"};
  VirtualClock clock;
  ScriptedHttp http{clock};
  RecordingDevice device;
  FakePage page;

private:
  struct QtParts;  // Apart, so that a test compiles without Qt's headers.

  std::unique_ptr<QtParts> qt_;
};

}  // namespace qv::test
