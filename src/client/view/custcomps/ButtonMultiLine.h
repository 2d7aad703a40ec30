#pragma once

#include "client/view/custcomps/PointerGlow.h"
#include "ui/Label.h"

namespace qv {

struct ButtonMultiLineEvent : Event {
  /// The button is about to become selected; `selected()` still reads false.
  static constexpr EventType<ButtonMultiLineEvent> ITEM_SELECTED{"onItemSelected"};

  using Event::Event;
};

/// A button whose caption wraps, with an up, a down and a disabled look. A click selects it, and never deselects.
/// Type selector: "ButtonMultiLine".
class ButtonMultiLine : public ui::Text {
public:
  /// Without a style name it has the looks of a menu tab.
  explicit ButtonMultiLine(const ui::TextSource& text = {}, const std::string& styleName = {});

  bool selected() const { return isIn(ui::Selected); }
  void setSelected(bool selected);
  void toggle() { setSelected(!selected()); }

  bool enabledAsButton() const { return enabled(); }
  void setEnabledAsButton(bool enabled) { setEnabled(enabled); }
  void setEnabled(bool enabled) override;

  /// Sets the up and the down look alike.
  void setStyleName(std::string names) override;
  const std::string& styleNameUp() const { return styleNameUp_; }
  void setStyleNameUp(std::string names);
  const std::string& styleNameDown() const { return styleNameDown_; }
  void setStyleNameDown(std::string names);

  // The glow and the press, as in Button.
  Rgb overColor() const { return glow_.color(); }
  void setOverColor(Rgb color) { setStyle("overColor", color); }
  double selectedBrightness() const { return glow_.pressedLightness; }
  void setSelectedBrightness(double offset) { glow_.pressedLightness = offset; }

  // What effects animate.
  void setGlowAlpha(double alpha) { glow_.show(alpha); }
  /// Multiplies red, green and blue.
  double effectBrightness() const { return filters().brightness; }
  void setEffectBrightness(double factor);
  Rgb effectTextColor() const { return style().text.color; }
  void setEffectTextColor(Rgb color) { setStyle("color", color); }

  Value data;  ///< What the button stands for; its owner's to use.

private:
  void changeStyle();

  PointerGlow glow_{*this, 0x000000};
  std::string styleNameUp_ = "btnMenuUp";
  std::string styleNameDown_ = "btnMenuDown";
};

}  // namespace qv
