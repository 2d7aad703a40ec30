#pragma once

#include <string>

#include "client/view/BonusRadio.h"
#include "core/Value.h"

namespace qv {

/// A partner bonus that the user selected for the calculator's figures.
struct BonusRecord {
  Value id;
  std::string type;   ///< One of ConfigConstants::OFFER_TYPE_...
  std::string award;  ///< AWARD_REDEEMABLE or AWARD_ELITE.
  int index = 0;      ///< The offer's position in its list.
  Value partnerId;
  BonusRadio rb;     ///< The radio button of the offer's row.
  double value = 0;  ///< The amount.
  std::string lpId;  ///< The program that was selected at the time; the events controller fills it in.
};

}  // namespace qv
