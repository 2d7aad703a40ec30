/*
 * Turns Qt's window events into pointer, wheel and key input for the sink, in panel coordinates,
 * and holds painting back until a frame is complete. Touches are recast as mouse events and share
 * onMouse. A press lives in press_ until its release or abandonPress, and window dragging depends
 * on it. Keys go to the sink first, and what it leaves unused may reach the focused editor.
 */
#include "hosts/native/PanelView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>

#include "hosts/native/Conversions.h"
#include "hosts/native/QtField.h"
#include "platform/Scene.h"

namespace qv::native {
namespace {

using Kind = PointerInput::Kind;

constexpr double WHEEL_STEP = 48;  ///< Pixels to a notch.

Key keyOf(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Back: return Key::Back;
    default: return Key::Other;
  }
}

// Only printable text counts: Enter and Ctrl+A give an empty string. Qt reports Shift+Tab as
// Backtab, which becomes Tab with shift set.
KeyInput inputOf(const QKeyEvent& event) {
  const QString text = event.text();
  const bool types = !text.isEmpty() && text[0].category() != QChar::Other_Control &&
                     !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  return {.down = event.type() == QEvent::KeyPress,
          .key = keyOf(event.key()),
          .shift = event.modifiers().testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
          .text = types ? text.toStdString() : ""};
}

}  // namespace

PanelView::PanelView(QGraphicsScene& scene) : QGraphicsView(&scene) {
  setFrameShape(NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  // Keeps Qt from scrolling the view when resizeEvent changes the transform.
  setTransformationAnchor(NoAnchor);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  setViewportUpdateMode(BoundingRectViewportUpdate);
  // Moves must arrive without a button held, or there would be no hovering.
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
  resize(scene.sceneRect().size().toSize());
}

void PanelView::focusField(QtField* field) {
  focusedEditor_ = field ? &field->editor() : nullptr;
  restoreCaret();
}

void PanelView::restoreCaret() {
  // Also the case when the editor has been destroyed, since the QPointer is then null.
  if (!focusedEditor_) return scene()->setFocusItem(nullptr);
  if (focusedEditor_->hasFocus()) return;
  // Focus is set twice: on the proxy within the scene, then on the editor within the proxy.
  focusedEditor_->graphicsProxyWidget()->setFocus();
  focusedEditor_->setFocus();
}

void PanelView::beginWindowDrag() {
  // dragOrigin_ is set only while press_ is, and both are cleared together; dragWindow relies on
  // this when it dereferences press_.
  if (press_) dragOrigin_ = pos();
}

void PanelView::present() {
  restoreCaret();  // Qt gives no focus to a field that was not yet shown when it was asked to.
  // The scene queues its change processing as meta calls; running them now gets the latest changes
  // into this paint.
  QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
  QEvent request(QEvent::UpdateRequest);
  // Calls the base class directly, because the override could swallow the request if another frame
  // is already due.
  QGraphicsView::event(&request);
}

bool PanelView::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::UpdateRequest:
      // Swallowing the request loses nothing: present() paints when the frame ends.
      if (isFrameDue && isFrameDue()) return true;
      break;
    case QEvent::KeyPress:
    // Taken before the base class sees them, since QWidget would use Tab to move the focus.
    case QEvent::KeyRelease: onKey(static_cast<QKeyEvent&>(*event)); return true;
    case QEvent::ActivationChange:
      if (sink_) sink_->activeChanged(isActiveWindow());
      break;
    default: break;
  }
  return QGraphicsView::event(event);
}

bool PanelView::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: onMouse(static_cast<QMouseEvent&>(*event)); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: onTouch(static_cast<QTouchEvent&>(*event)); break;
    case QEvent::TouchCancel: abandonPress(); break;
    case QEvent::Wheel: onWheel(static_cast<QWheelEvent&>(*event)); break;
    case QEvent::ContextMenu: onContextMenu(static_cast<QContextMenuEvent&>(*event)); break;
    case QEvent::Leave:
      // During a press the pointer may leave the window and the press goes on.
      if (!press_) report(Kind::Leave, {-1, -1});
      break;
    default: return QGraphicsView::viewportEvent(event);
  }
  // Events handled here skip QGraphicsView, so the scene's items get no mouse input of their own
  // from it.
  event->accept();
  return true;
}

void PanelView::resizeEvent(QResizeEvent* event) {
  // The smaller ratio fits both sides: a window twice the panel's width and three times its height
  // gets zoom 2. Zero is skipped, as toPanel needs an invertible transform.
  const double zoom = std::min(width() / Scene::SIZE.width, height() / Scene::SIZE.height);
  if (zoom > 0) setTransform(QTransform::fromScale(zoom, zoom));
  QGraphicsView::resizeEvent(event);
  if (resized) resized();
}

QtField* PanelView::report(Kind kind, QPointF position) {
  return sink_ ? dynamic_cast<QtField*>(sink_->pointer({kind, fromQt(toPanel(position))})) : nullptr;
}

void PanelView::onMouse(const QMouseEvent& event) {
  if (event.type() == QEvent::MouseMove) {
    if (press_ && !(event.buttons() & Qt::LeftButton)) abandonPress();  // Its release went elsewhere.
    if (dragWindow(event.globalPosition())) return;
    report(Kind::Move, event.position());
  } else if (event.button() != Qt::LeftButton) {
    return;
  } else if (event.type() == QEvent::MouseButtonRelease) {
    // The release that ends a window drag, or one without a known press, is reported as Leave and
    // not as Up.
    if (dragging_ || !press_) return abandonPress();
    press_.reset();
    dragOrigin_.reset();
    report(Kind::Up, event.position());
  } else {
    // Set before the report, so that the sink's handler for Down can already call beginWindowDrag.
    // A double click also arrives here as another Down.
    press_ = event.globalPosition();
    const QtField* field = report(Kind::Down, event.position());
    pressedEditor_ = field ? &field->editor() : nullptr;
  }

  if (!pressedEditor_) return;
  // The editor expects its own coordinates, so the position goes from view to panel to proxy.
  const QPointF inEditor = pressedEditor_->graphicsProxyWidget()->mapFromScene(toPanel(event.position()));
  QMouseEvent passed(event.type(), inEditor, event.globalPosition(), event.button(), event.buttons(),
                     event.modifiers());
  passed.setTimestamp(event.timestamp());  // Qt tells a double click by the last one that it has seen.
  QCoreApplication::sendEvent(pressedEditor_, &passed);
  // Cleared only now, so that the editor still gets the release.
  if (!press_) pressedEditor_.clear();
}

void PanelView::onTouch(const QTouchEvent& event) {
  // The first finger becomes the pointer; other touch points are skipped until a new touch
  // sequence begins.
  if (event.type() == QEvent::TouchBegin) finger_ = event.points().front().id();
  for (const QEventPoint& point : event.points()) {
    if (point.id() != finger_ || point.state() == QEventPoint::Stationary) continue;
    const auto asMouse = [&](QEvent::Type type, Qt::MouseButton changed, Qt::MouseButtons held) {
      onMouse(QMouseEvent(type, point.position(), point.globalPosition(), changed, held, event.modifiers()));
    };
    if (point.state() == QEventPoint::Pressed) {
      asMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    } else if (point.state() == QEventPoint::Released) {
      asMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
      // A lifted finger does not hover, unlike a mouse after its release.
      report(Kind::Leave, point.position());
    } else {
      asMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
  }
}

void PanelView::onWheel(const QWheelEvent& event) {
  // A touch pad tells pixels, a wheel eighths of a degree.
  const QPointF delta = event.pixelDelta().isNull()
                            ? QPointF(event.angleDelta()) * WHEEL_STEP / QWheelEvent::DefaultDeltasPerStep
                            : QPointF(event.pixelDelta()) / transform().m11();
  // The sign flips: a notch of 120 away from the user becomes 48 pixels and is reported as -48.
  // Touch pad pixels are divided by the zoom to match the panel.
  if (sink_) sink_->wheel(fromQt(toPanel(event.position())), fromQt(-delta));
}

void PanelView::onContextMenu(const QContextMenuEvent& event) {
  if (press_) return;
  // The Move serves to find the field under the pointer.
  QtField* field = report(Kind::Move, event.pos());
  if (!field) return;
  QMenu* menu = field->editor().createStandardContextMenu();
  // The window owns the menu should it close first; popup() returns at once, so the menu must
  // delete itself on closing.
  menu->setParent(this, Qt::Popup);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event.globalPos());
}

void PanelView::onKey(QKeyEvent& event) {
  const KeyInput input = inputOf(event);
  // The system repeats a held key as a release and a press.
  const bool used = (!input.down && event.isAutoRepeat()) || (sink_ && sink_->key(input));
  if (!used && input.key == Key::Back) {
    // Only the first press counts, not the repeats of a held key.
    if (input.down && !event.isAutoRepeat() && backIgnored) backIgnored();
  } else if (!used && input.key != Key::Tab && focusedEditor_) {
    restoreCaret();
    // The scene passes the key to its focus item, which is why the caret is restored first. Tab is
    // kept out, as it would move Qt's focus.
    QCoreApplication::sendEvent(scene(), &event);
  }
  event.accept();
}

bool PanelView::dragWindow(QPointF globalPosition) {
  if (!dragOrigin_) return false;
  const QPoint moved = (globalPosition - *press_).toPoint();
  if (!dragging_) {
    if (moved.manhattanLength() < QApplication::startDragDistance()) return false;
    // Once the system moves the window, the release may never arrive here, so the press ends now.
    if (windowHandle()->startSystemMove()) {
      abandonPress();
      return true;
    }
    dragging_ = true;  // No window manager takes it over.
  }
  // Adds the whole distance since the press to the starting place, so rounding does not build up:
  // from (100, 50), a move by (30, -10) leads to (130, 40).
  move(*dragOrigin_ + moved);
  return true;
}

void PanelView::abandonPress() {
  press_.reset();
  dragOrigin_.reset();
  dragging_ = false;
  pressedEditor_.clear();
  report(Kind::Leave, {-1, -1});
}

}  // namespace qv::native
