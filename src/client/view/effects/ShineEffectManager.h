#pragma once

#include <functional>
#include <vector>

#include "core/Scope.h"
#include "ui/Animation.h"
#include "ui/Component.h"

namespace qv {

/// Makes the controls that point at a gain shine now and then, all at once: they brighten while their text turns from
/// white to dark blue, hold, and go back. A control stays registered for as long as it lives.
class ShineEffectManager {
public:
  // In milliseconds.
  static constexpr double intervalDuration = 4000;  ///< From one start to the next.
  static constexpr double effectDuration = 600;     ///< Of the change there, and of the change back.
  static constexpr double pauseDuration = 500;      ///< Between the two.

  static ShineEffectManager& getInstance() { return Scope::get<ShineEffectManager>(); }

  /// For a component with `setEffectBrightness(double)`.
  template <class Control>
  void registerUnderBrightnessEffectControl(Control& control) {
    enlist(underBrightnessEffectControls_,
           {&control, [&control](const Look& look) { control.setEffectBrightness(look.brightness); }});
  }
  /// For a component with `setEffectTextColor(Rgb)`.
  template <class Control>
  void registerUnderTextColorEffectControl(Control& control) {
    enlist(underTextColorEffectControls_,
           {&control, [&control](const Look& look) { control.setEffectTextColor(look.textColor); }});
  }

  /// Shines once every interval, the first time one interval from now, provided that there is a control to brighten.
  void playEffect();
  /// A shine that has begun runs to its end.
  void stopEffect() { interval_.cancel(); }

private:
  friend class Scope;

  struct Look {
    double brightness;
    Rgb textColor;
  };
  struct Target {
    Weak<ui::Component> control;
    std::function<void(const Look&)> show;
  };
  using Targets = std::vector<Target>;

  ShineEffectManager() = default;

  static void enlist(Targets& targets, Target target);
  static Look lookAt(double milliseconds);
  void shine();

  Targets underBrightnessEffectControls_;
  Targets underTextColorEffectControls_;
  ui::Animation sequence_;
  Subscription interval_;
};

}  // namespace qv
