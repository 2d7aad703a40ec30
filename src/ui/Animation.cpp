#include "ui/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/Stage.h"

namespace qv::ui {

double linear(double time) {
  return time;
}

double easeInOut(double time) {
  return (1 - std::cos(time * std::numbers::pi)) / 2;
}

void Animation::play(Script script) {
  stop();
  script_ = std::make_shared<Script>(std::move(script));
  if (script_->delay <= 0) return begin();
  next_ = Stage::current().clock().setTimeout(script_->delay, [this] { begin(); });
}

void Animation::stop() {
  next_.cancel();
  script_.reset();
}

void Animation::begin() {
  auto& clock = Stage::current().clock();
  startedAt_ = clock.elapsed();
  next_ = clock.requestFrame([this] { advance(); });

  const Weak self(this);
  const auto script = script_;
  if (script->start) script->start();
  if (self && script_ == script && script->step) script->step(0);
}

void Animation::advance() {
  auto& stage = Stage::current();
  const Weak self(this);
  const auto script = script_;
  const double played = stage.clock().elapsed() - startedAt_;
  const bool isLast = played >= script->duration;
  if (!isLast) next_ = stage.clock().requestFrame([this] { advance(); });

  if (script->step) script->step(isLast ? 1 : script->easing(played / script->duration));
  if (isLast && self && script_ == script) {
    stop();
    if (script->end) script->end();
  }
  stage.validate();  // The step belongs in this frame, not in the next.
}

}  // namespace qv::ui
