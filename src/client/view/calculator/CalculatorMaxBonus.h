#pragma once

#include <string>

#include "client/view/offerinfo/BonusStrip.h"

namespace qv {

struct PartnerBonus;

/// The strip of the result screen: the bonus that goes with the selected program. Its button shines, and raises
/// CalculatorEvent::SHOW_PARTNERS.
class CalculatorMaxBonus : public BonusStrip {
public:
  CalculatorMaxBonus();

  void setDataProvider(const PartnerBonus& best);
  /// The category of the bonus that is shown.
  const std::string& bonusType() const { return bonusType_; }

private:
  std::string bonusType_;
};

}  // namespace qv
