#pragma once

#include <string_view>

#include "ui/Component.h"

namespace qv::ui {

/// A picture, fitted into the bounds without distortion and aligned in what room remains. Until it is given one it
/// shows the style's "source"; after a failed load, the style's "brokenImageSkin". Type selector: "Image".
class Image : public Component {
public:
  static constexpr EventType<UiEvent> FAILED{"ioError"};  ///< A load ended without a picture.

  explicit Image(PictureRef picture = nullptr);
  /// Follows the observable picture.
  explicit Image(const Observable<PictureRef>& picture);

  /// What is shown.
  PictureRef picture() const;

  // Each of these ends a load in progress. The old picture stays until the new one is there.
  void setPicture(PictureRef picture);
  void bindPicture(const Observable<PictureRef>& picture);
  void load(std::string_view address);

  /// False keeps a small picture at its own size; a large one still shrinks to fit.
  void setScaleContent(bool scale);

protected:
  double measureWidth() override;
  double measureHeight(double width) override;
  void draw(Drawing& drawing) override;

  /// Holds a subclass's own way of loading, so that whatever sets another picture ends it.
  void holdLoad(Subscription load) { source_ = std::move(load); }
  /// Ends a load: shows the picture, or with null shows the broken image and raises FAILED.
  void loaded(PictureRef picture);

private:
  void show(PictureRef picture, bool broken);

  PictureRef picture_;
  Subscription source_;  ///< The binding, or the load in progress.
  bool broken_ = false;
  bool scaleContent_ = true;
};

}  // namespace qv::ui
