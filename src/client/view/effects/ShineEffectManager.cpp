/*
 * Plays one shared animation over the registered controls. An interval timer calls shine, which
 * copies both target lists and has the look worked out once for each step, so that all controls
 * get the same look at the same moment. The way there, the hold and the way back take 1700 ms,
 * well within the 4000 between two starts.
 */
#include "client/view/effects/ShineEffectManager.h"

#include <algorithm>

#include "client/view/effects/AnimateColor.h"
#include "platform/Platform.h"

namespace qv {
namespace {

constexpr double PEAK_BRIGHTNESS = 1.5;
constexpr Rgb REST_COLOR = 0xFFFFFF;
constexpr Rgb PEAK_COLOR = 0x0D4173;
constexpr double SEQUENCE_DURATION = 2 * ShineEffectManager::effectDuration + ShineEffectManager::pauseDuration;

}  // namespace

void ShineEffectManager::enlist(Targets& targets, Target target) {
  std::erase_if(targets, [](const Target& each) { return !each.control; });
  targets.push_back(std::move(target));
}

void ShineEffectManager::playEffect() {
  interval_ = Platform::current().clock.setInterval(intervalDuration, [this] { shine(); });
}

// At 300 of 1700 ms, risen is 300; at 800 it is capped at 600, the full effect; at 1500 it is down
// to 200.
ShineEffectManager::Look ShineEffectManager::lookAt(double milliseconds) {
  // The way back mirrors the way there.
  const double risen = std::min({milliseconds, SEQUENCE_DURATION - milliseconds, effectDuration});
  return {ui::interpolate(1, PEAK_BRIGHTNESS, ui::easeInOut(risen / effectDuration)),
          AnimateColor{REST_COLOR, PEAK_COLOR, effectDuration}.at(risen)};
}

void ShineEffectManager::shine() {
  // A copy, so that a control that is registered meanwhile waits for the next time.
  Targets targets = underBrightnessEffectControls_;
  if (std::none_of(targets.begin(), targets.end(), [](const Target& each) { return each.control.get(); })) return;
  targets.insert(targets.end(), underTextColorEffectControls_.begin(), underTextColorEffectControls_.end());

  const auto step = [targets = std::move(targets)](double progress) {
    const Look look = lookAt(progress * SEQUENCE_DURATION);
    for (const auto& target : targets) {
      // A control may die while the sequence runs, and show would then use a dangling reference.
      if (target.control) target.show(look);
    }
  };
  sequence_.play({.duration = SEQUENCE_DURATION, .easing = ui::linear, .step = step});
}

}  // namespace qv
