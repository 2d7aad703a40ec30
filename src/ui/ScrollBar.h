#pragma once

#include <functional>

#include "ui/Component.h"

namespace qv::ui {

/// A vertical scroll bar, in whatever unit its owner scrolls by. It shows itself only while there is something to
/// scroll. Type selector: "ScrollBar", with width, trackSkin, thumbSkin, skinSlice, upArrowSkin and downArrowSkin.
class ScrollBar : public Component {
public:
  struct Range {
    double position = 0;
    double maximum = 0;
    double page = 0;  ///< How much is in view.
    double line = 0;  ///< The step of an arrow.

    bool operator==(const Range&) const = default;
  };

  /// `scrollTo` gets the position that the user asks for, which may lie outside the range.
  explicit ScrollBar(std::function<void(double)> scrollTo);

  void setRange(const Range& range);
  /// Scrolls for an arrow, page, Home or End key, and uses it up.
  void handleKey(KeyEvent& event);

protected:
  void draw(Drawing& drawing) override;

private:
  Rect track() const;
  Rect thumb() const;
  void press(const PointerEvent& event);
  void beginThumbDrag(double fromY);

  std::function<void(double)> scrollTo_;
  Range range_;
  Subscription whileHeld_;  ///< The thumb's drag, or the repeat of an arrow.
  Subscription release_;
};

}  // namespace qv::ui
