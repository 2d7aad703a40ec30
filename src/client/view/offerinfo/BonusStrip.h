#pragma once

#include "client/view/custcomps/ButtonMultiLine.h"
#include "client/view/custcomps/SmartImage.h"
#include "ui/Box.h"

namespace qv {

/// A partner's bonus at the foot of a screen: the partner's logo, a title over a description, and the button that
/// leads to all the offers of the program. It starts without a bonus.
class BonusStrip : public ui::HBox {
public:
  BonusStrip();

  ButtonMultiLine& button() { return button_; }

protected:
  /// `logo` is a path from the service. The two texts are plain; `descriptionStyle` says how the second looks.
  void showBonus(std::string_view logo, const std::string& title, const std::string& description,
                 std::string descriptionStyle = "maxBonusDescriptionLabel");
  /// Leaves the button alone on the strip.
  void hideBonus() { mainBox_.setVisible(false); }

private:
  ui::HBox& mainBox_;
  SmartImage& logo_;
  ui::VBox& texts_;
  ui::Label& title_;
  ui::Text& description_;
  ButtonMultiLine& button_;
};

}  // namespace qv
