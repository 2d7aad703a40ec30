/*
 * Builds a strip of two parts, the box with a partner's bonus and the button beside it, so that
 * hiding the box leaves the button in place.
 */
#include "client/view/offerinfo/BonusStrip.h"

#include "client/messages/MessageStore.h"

namespace qv {

using ui::FILL;

// Members are initialised in the order of their declaration in the class, so mainBox_ and texts_
// have to be declared before the parts that are added to them.
BonusStrip::BonusStrip()
    : mainBox_(add<ui::HBox>({.name = "mainBox", .width = FILL, .gap = 6, .valign = ui::Align::Center})),
      logo_(mainBox_.add<SmartImage>({.width = 20, .height = 18})),
      texts_(mainBox_.add<ui::VBox>({.width = FILL})),
      title_(texts_.add<ui::Label>({.style = "maxBonusTitle", .width = FILL})),
      description_(texts_.add<ui::Text>({.width = FILL, .maxHeight = 40})),
      button_(add<ButtonMultiLine>({.name = "bonusBtn", .width = 86, .height = 31}, MessageStore::LPV_PARTNERS_BUTTON,
                                   "buttonPartners")) {
  set({.style = "bonusStrip", .width = FILL});
  description_.setClipped(true);
  hideBonus();
}

void BonusStrip::showBonus(std::string_view logo, const std::string& title, const std::string& description,
                           std::string descriptionStyle) {
  logo_.setPath(logo);
  title_.setText(title);
  title_.setPresent(!title.empty());
  description_.setText(description);
  description_.setStyleName(std::move(descriptionStyle));
  mainBox_.setVisible(true);
}

}  // namespace qv
