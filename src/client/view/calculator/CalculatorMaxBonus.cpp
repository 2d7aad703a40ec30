/*
 * Fills the result screen's strip with one partner's bonus, and makes its button shine and raise
 * SHOW_PARTNERS.
 */
#include "client/view/calculator/CalculatorMaxBonus.h"

#include "client/view/calculator/CalculatorEvents.h"
#include "client/view/calculator/ChangeBonusHelper.h"
#include "client/view/effects/ShineEffectManager.h"

namespace qv {

CalculatorMaxBonus::CalculatorMaxBonus() {
  setStyleName("bonusStrip calculatorMaxBonus");
  button().setName("showPartnersBtn");
  // Raised without offers, as the strip is given a single bonus and not the whole set.
  button().onClick([this] { raise(CalculatorEvent::SHOW_PARTNERS); });

  auto& shine = ShineEffectManager::getInstance();
  shine.registerUnderBrightnessEffectControl(button());
  shine.registerUnderTextColorEffectControl(button());
}

void CalculatorMaxBonus::setDataProvider(const PartnerBonus& best) {
  bonusType_ = best.bonus.category();
  showBonus(best.partner.logo(), best.partner.name(), best.bonus.description());
}

}  // namespace qv
