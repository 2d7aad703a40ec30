/*
 * Drives the native window with simulated input to check how it behaves on a desktop and on a
 * mobile device, when it repaints, and what input methods and screen readers get from it. The
 * fixture supplies the window and a user who clicks, types and waits, and controls are shown in
 * the window by the tests. Where the platform itself would speak to the window, the tests send the
 * Qt events directly or query the accessibility interface.
 */
#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>

#include "hosts/native/PanelView.h"
#include "hosts/native/QtDevice.h"
#include "support/UiTest.h"
#include "ui/Button.h"
#include "ui/TextInput.h"

namespace qv::native {
namespace {

using WindowTest = test::UiTest;

class PaintCounter : public QObject {
public:
  // Returning false lets the event go on, so counting does not change what is painted.
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }

  int paints = 0;
};

TEST_F(WindowTest, OnADesktopItIsFramelessAndFollowsADragButNotAClick) {
  QtDevice device(host.window(), HostKind::Desktop);
  device.show();
  EXPECT_TRUE(host.window().windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(host.window().maximumSize(), QSize(313, 532));

  int clicks = 0;
  auto& header = show<ui::Button>({.width = 200}, "Header");
  header.on(ui::PointerEvent::DOWN, [&] { device.beginWindowDrag(); });
  header.onClick([&] { ++clicks; });
  const QPoint start = host.window().pos();
  // A movement this small still counts as a click: the window stays and the handler runs.
  user.drag(header, {2, 1}, 1);
  EXPECT_EQ(host.window().pos(), start);
  user.mouseDown(Point{100, 10});
  user.hover(Point{130, 15});
  // The window moves by the distance from the press, from 100, 10 to 130, 15.
  EXPECT_EQ(host.window().pos(), start + QPoint(30, 5));
  user.mouseUp();
  // The one click is that of the small movement above, so the real drag added none.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, OnAMobileDeviceThePanelFitsAtTheTopCentreAndAnUnusedBackLeaves) {
  QtDevice device(host.window(), HostKind::Mobile);
  int resizes = 0;
  const auto watching = device.addEventListener(Device::RESIZE, [&] { ++resizes; });
  // The panel measures 313 by 532 and is doubled in both cases. On the first screen the width
  // decides and the spare height stays below. On the second the height decides, and the spare 400
  // is split into 200 on each side.
  const std::pair<QSize, QRect> cases[] = {{{626, 1300}, {0, 0, 626, 1064}}, {{1026, 1064}, {200, 0, 626, 1064}}};
  for (const auto& [screen, panel] : cases) {
    host.window().resize(screen);
    user.settle();
    EXPECT_EQ(host.window().viewportTransform().mapRect(QRect(0, 0, 313, 532)), panel);
  }
  EXPECT_EQ(resizes, 2);
  // The size is that of the whole window, not of the panel within it.
  EXPECT_EQ(device.screenSize(), (Size{1026, 1064}));

  auto& back = show<ui::Button>({.right = 0, .bottom = 0}, "Back");
  // While the button consumes the key the window stays open. Once it is hidden, nobody uses Back
  // and the window closes.
  back.on(ui::KeyEvent::DOWN, [](ui::KeyEvent& event) { ui::consume(event); });
  user.tap(back);
  user.press(Key::Back);
  EXPECT_TRUE(host.window().isVisible());
  back.setVisible(false);
  user.press(Key::Back);
  EXPECT_FALSE(host.window().isVisible());
}

TEST_F(WindowTest, NothingIsPaintedWhileNothingChanges) {
  auto& label = show<ui::Label>({}, "Still");
  label.setFilters({.shadow = Shadow{{0xFFFFFF}, 4}});
  user.hover(label);
  PaintCounter counter;
  // Installed only after the label is shown and hovered, so the paints these cause are not
  // counted.
  host.window().viewport()->installEventFilter(&counter);
  user.wait(10'000);
  user.hover(Point{100, 100});
  EXPECT_EQ(counter.paints, 0);

  label.setText("Changed");
  user.settle();
  // The change costs exactly one paint, not one for each step it sets off.
  EXPECT_EQ(counter.paints, 1);
}

TEST_F(WindowTest, AFieldTakesTextFromAnInputMethodAndFromItsMenu) {
  auto& field = show<ui::TextInput>({});
  user.click(field);
  // The platform asks the focused object this before offering an input method, so a false answer
  // would keep composed text out of the field.
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
  EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
  QInputMethodEvent composed;
  composed.setCommitString("東京");
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composed);
  EXPECT_EQ(field.text(), "東京");

  QGuiApplication::clipboard()->setText("!");
  // The position has to lie over the field, as the event goes to the viewport and not to the field
  // itself.
  QContextMenuEvent request(QContextMenuEvent::Mouse, {20, 10}, {20, 10});
  QCoreApplication::sendEvent(host.window().viewport(), &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(menu);
  for (QAction* action : menu->actions()) {
    // Looks for a part of the text, as a menu entry may also carry a mnemonic or a shortcut.
    if (action->text().contains("Paste")) action->trigger();
  }
  menu->close();
  // Typing goes on behind the pasted text, so the field has kept its focus and its caret after the
  // menu closed.
  user.type("?");
  EXPECT_EQ(field.text(), "東京!?");
}

TEST_F(WindowTest, AScreenReaderIsToldOfTheControlsButNotOfAPassword) {
  auto& form = show<ui::VBox>();
  form.add<ui::Label>("Welcome");
  form.add<ui::Button>({.present = false}, "Hidden");
  form.add<ui::CheckBox>("Remember me");
  auto& password = form.add<ui::TextInput>();
  password.setAccessibleName("Password");
  password.setDisplayAsPassword(true);
  user.click("Remember me");
  user.fill(password, "secret");

  const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&host.window());
  // Four controls were added but the one that is not present is left out, so the check box is
  // child 1.
  ASSERT_EQ(window->childCount(), 3);
  EXPECT_EQ(window->child(0)->text(QAccessible::Name), "Welcome");
  EXPECT_EQ(window->child(1)->role(), QAccessible::CheckBox);
  EXPECT_TRUE(window->child(1)->state().checked);
  // Filling the field gave it the focus. It is announced by its name, while its value must not
  // reveal what was typed.
  EXPECT_EQ(window->focusChild()->text(QAccessible::Name), "Password");
  EXPECT_FALSE(window->focusChild()->text(QAccessible::Value).contains("secret"));
}

}  // namespace
}  // namespace qv::native
