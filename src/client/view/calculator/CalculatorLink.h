#pragma once

#include "client/view/custcomps/Button.h"

namespace qv {

/// A link with its style's icon before the caption. It glows under the pointer.
class CalculatorLink : public CLinkButton {
public:
  CalculatorLink(const ui::TextSource& label, std::string styleName);

  void setEnabled(bool enabled) override;

private:
  PointerGlow glow_{*this, 0xFFFFFF};
};

/// Opens the ranking settings, and then rests until a pop-up is removed.
class AdvancedSettingsLink : public CalculatorLink {
public:
  AdvancedSettingsLink();

private:
  void onShowAdvSettings(bool byKeyboard);

  Subscription popupRemoved_;
};

}  // namespace qv
