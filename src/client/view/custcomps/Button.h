#pragma once

#include "client/view/custcomps/PointerGlow.h"
#include "ui/Button.h"

namespace qv {

/// The push button of every form, dialog and card. It glows under the pointer and darkens while pressed.
class Button : public ui::Button {
public:
  explicit Button(const ui::TextSource& label = {}, std::string styleName = {});

  /// The colour of the glow; unless it is set, the style's "overColor".
  Rgb overColor() const { return glow_.color(); }
  void setOverColor(Rgb color) { setStyle("overColor", color); }
  /// Added to every colour channel during a press.
  double selectedBrightness() const { return glow_.pressedLightness; }
  void setSelectedBrightness(double offset) { glow_.pressedLightness = offset; }

  void setEnabled(bool enabled) override;

protected:
  void styleChanged() override;

private:
  PointerGlow glow_;
};

/// A button that looks like a link.
class CLinkButton : public ui::LinkButton {
public:
  using ui::LinkButton::LinkButton;
};

/// The check box of the forms.
class CCheckBox : public ui::CheckBox {
public:
  explicit CCheckBox(const ui::TextSource& label = {}) : ui::CheckBox(label, "checkBoxStandalone") {}
};

}  // namespace qv
