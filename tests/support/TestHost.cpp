/*
 * Joins a real Qt window to the virtual clock. Time moves for the client when settle() or wait()
 * advances that clock; both then let the window present and Qt handle its events. Colours and
 * pictures come from rendering the scene into an image, not from grabbing the window.
 */
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "hosts/native/Conversions.h"
#include "hosts/native/QtScene.h"
#include "hosts/native/QtXmlParser.h"
#include "hosts/native/Stores.h"

namespace qv::test {
namespace {

constexpr int SETTLE_FRAMES = 180;
constexpr int SCREENSHOT_SCALE = 2;

void runQtEvents() {
  // A change reaches the screen in two steps: the scene gathers it, then the window paints.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  // processEvents() does not carry out deleteLater() when no event loop runs, so those deletions
  // are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage render(QGraphicsView& view) {
  QImage image(view.sceneRect().size().toSize() * SCREENSHOT_SCALE, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHints(view.renderHints());
  view.scene()->render(&painter);
  return image;
}

}  // namespace

// The order matters: `files` needs the directory's path and `store` needs `files`, and destruction
// in reverse ends the stores before the directory is removed.
struct TestHost::QtParts {
  Clock& clock;
  native::QtScene scene{clock};
  native::QtXmlParser xml;
  QTemporaryDir directory;
  native::DirectoryStore files{directory.path()};
  native::PropsStore store{files};
};

TestHost::TestHost() : qt_(new QtParts{clock}) {
  window().show();
  window().activateWindow();
  runQtEvents();
}

// Defined here because unique_ptr needs the complete QtParts to delete it.
TestHost::~TestHost() = default;

Platform TestHost::platform(HostKind kind) {
  // With |= an ignored Back key on another kind of host leaves an earlier exit() noted.
  window().backIgnored = [this, kind] { device.exited |= kind == HostKind::Mobile; };
  Platform platform{kind, settings, scene(), clock, http, xml(), device};
  if (kind == HostKind::Web) {
    platform.page = &page;
  } else {
    platform.store = &store();
    platform.files = &files();
  }
  return platform;
}

Scene& TestHost::scene() {
  return qt_->scene;
}

XmlParser& TestHost::xml() {
  return qt_->xml;
}

KeyValueStore& TestHost::store() {
  return qt_->store;
}

FileStore& TestHost::files() {
  return qt_->files;
}

std::string TestHost::storageDirectory() const {
  return qt_->directory.path().toStdString();
}

native::PanelView& TestHost::window() {
  return qt_->scene.view();
}

void TestHost::settle() {
  clock.advance(0);
  for (int frame = 0; frame < SETTLE_FRAMES && clock.isFrameRequested(); ++frame) clock.advanceFrames();
  wait(0);
}

void TestHost::wait(double milliseconds) {
  clock.advance(milliseconds);
  window().present();
  runQtEvents();
}

Rgb TestHost::colorAt(Point point) {
  runQtEvents();
  const QPointF pixel = native::toQt(point) * SCREENSHOT_SCALE;
  // The image has twice the panel's size, so the point 10,20 is read at pixel 20,40. The mask
  // drops the alpha byte: 0xFF112233 becomes 0x112233.
  return render(window()).pixel(pixel.toPoint()) & 0xFFFFFF;
}

void TestHost::screenshot(std::string_view name) {
  const QString directory = qEnvironmentVariable("QUORVANE_SCREENSHOTS");
  if (directory.isEmpty()) return;
  runQtEvents();
  QDir().mkpath(directory);
  EXPECT_TRUE(render(window()).save(directory + u'/' + native::toQt(name) + ".png")) << "cannot write " << name;
}

}  // namespace qv::test
