#pragma once

#include <string_view>

#include "ui/Animation.h"
#include "ui/Component.h"

namespace qv {

/// Fades the widget to the page's idle opacity while the pointer is away, leaving a frame to show where it is.
/// It holds back for a while after it is made, so that the user first sees the widget load.
class IdleFade {
public:
  static constexpr double loadingVisibleDuration = 8000;
  static constexpr double rollOutDuration = 2000;

  IdleFade(ui::Component& content, ui::Component& borders);

  /// Takes the page's report: "mouseover", "mousemove" or "mouseout".
  void recieveFromJS(std::string_view message);
  void rollOver();

private:
  void rollOut();

  ui::Component& content_;
  ui::Component& borders_;
  Subscription loadingTimer_;  ///< Cancelled once it has fired.
  ui::Animation rollOutEffect_;
  bool mouseOver_ = false;
};

}  // namespace qv
