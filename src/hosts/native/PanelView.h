#pragma once

#include <QGraphicsView>
#include <QPointer>
#include <functional>
#include <optional>

#include "platform/Input.h"

class QLineEdit;
class QTouchEvent;

namespace qv::native {

class QtField;

/// The window. It shows the panel as large as fits, at the top and centred, and reports Qt's input as raw input.
class PanelView final : public QGraphicsView {
public:
  explicit PanelView(QGraphicsScene& scene);

  void setInputSink(InputSink* sink) { sink_ = sink; }
  void focusField(QtField* field);

  /// Lets the window follow the press in progress, once that has moved far enough to be no click.
  void beginWindowDrag();

  /// Paints now what has changed.
  void present();

  std::function<bool()> isFrameDue;  ///< While it answers true, changes are half done and wait for present().
  std::function<void()> resized;
  std::function<void()> backIgnored;  ///< The Back key was pressed, and the client had no use for it.

protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QPointF toPanel(QPointF position) const { return viewportTransform().inverted().map(position); }
  QtField* report(PointerInput::Kind kind, QPointF position);

  void onMouse(const QMouseEvent& event);
  void onTouch(const QTouchEvent& event);
  void onWheel(const QWheelEvent& event);
  void onContextMenu(const QContextMenuEvent& event);
  void onKey(QKeyEvent& event);
  bool dragWindow(QPointF globalPosition);
  void abandonPress();
  void restoreCaret();

  InputSink* sink_ = nullptr;
  QPointer<QLineEdit> focusedEditor_;
  QPointer<QLineEdit> pressedEditor_;  ///< Gets the rest of the press that began in it.
  std::optional<QPointF> press_;       ///< Where on the screen the press in progress began.
  std::optional<QPoint> dragOrigin_;   ///< Where the window was, when the press may drag it.
  bool dragging_ = false;
  int finger_ = 0;  ///< The touch point that counts as the pointer.
};

}  // namespace qv::native
