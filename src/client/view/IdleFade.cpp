#include "client/view/IdleFade.h"

#include "client/model/QuorvaneModelLocator.h"
#include "ui/ComboBox.h"
#include "ui/Stage.h"

namespace qv {

IdleFade::IdleFade(ui::Component& content, ui::Component& borders) : content_(content), borders_(borders) {
  loadingTimer_ = Platform::current().clock.setTimeout(loadingVisibleDuration, [this] {
    loadingTimer_.cancel();
    if (!mouseOver_) rollOut();
  });
}

void IdleFade::recieveFromJS(std::string_view message) {
  if (message == "mouseover" || message == "mousemove") {
    mouseOver_ = true;
    rollOver();
  } else if (message == "mouseout") {
    mouseOver_ = false;
    rollOut();
  }
}

void IdleFade::rollOver() {
  rollOutEffect_.stop();
  content_.setAlpha(1);
  borders_.setAlpha(0);
}

void IdleFade::rollOut() {
  const double idle = QuorvaneModelLocator::getInstance().transparent;
  if (loadingTimer_ || rollOutEffect_.isPlaying() || content_.alpha() == idle) return;
  const auto* combo = dynamic_cast<ui::ComboBox*>(ui::Stage::current().focus().focused());
  if (combo && combo->isOpen()) return;

  rollOutEffect_.play({.duration = rollOutDuration, .step = [this, idle](double progress) {
                         content_.setAlpha(ui::interpolate(1, idle, progress));
                         borders_.setAlpha(progress);
                       }});
}

}  // namespace qv
