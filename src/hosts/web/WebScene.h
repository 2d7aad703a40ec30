#pragma once

#include <vector>

#include "hosts/web/WebSurface.h"
#include "platform/Scene.h"

namespace qv::web {

/// The panel as elements in a shadow root: the handle of js/Scene.js.
class WebScene final : public Scene {
public:
  explicit WebScene(Browser& browser);

  Surface& root() override { return root_; }
  std::unique_ptr<Surface> makeSurface() override;
  std::unique_ptr<TextSurface> makeText() override;
  std::unique_ptr<FieldSurface> makeField() override;
  Subscription decodePicture(Bytes bytes, std::function<void(PictureRef)> done) override;
  void setInputSink(InputSink* sink) override;
  void focusField(FieldSurface* field) override;
  void setCursor(const Cursor& cursor) override;

private:
  Browser& browser_;
  val twin_;
  WebSurface root_;
  std::vector<Subscription> reports_;  ///< One for each kind of input, while there is a sink.
};

}  // namespace qv::web
