/*
 * Joins the graphics scene, its root surface and the view under one owner, and offers them through
 * the platform's scene interface.
 */
#pragma once

#include <QGraphicsScene>

#include "hosts/native/PanelView.h"
#include "hosts/native/QtSurface.h"
#include "platform/Clock.h"
#include "platform/Scene.h"

namespace qv::native {

/// The panel as a graphics scene, and the window that shows it.
class QtScene final : public Scene {
public:
  explicit QtScene(Clock& clock);

  Surface& root() override { return root_; }
  std::unique_ptr<Surface> makeSurface() override;
  std::unique_ptr<TextSurface> makeText() override;
  std::unique_ptr<FieldSurface> makeField() override;
  Subscription decodePicture(Bytes bytes, std::function<void(PictureRef)> done) override;
  void setInputSink(InputSink* sink) override;
  void focusField(FieldSurface* field) override;
  void setCursor(const Cursor& cursor) override;

  PanelView& view() { return view_; }

private:
  Clock& clock_;
  QGraphicsScene scene_;
  // Declared after the scene and so destroyed before it. The item then takes itself out, and the
  // scene does not try to delete a member.
  QtSurface root_;
  PanelView view_;
};

}  // namespace qv::native
