#pragma once

#include "client/controller/PendingRequest.h"
#include "client/objects/Account.h"
#include "client/view/offerinfo/BonusStrip.h"

namespace qv {

/// The best partner bonus of an account's program. Its button raises LProgramEvent::SHOW_PARTNERS.
class PartnerMaxBonus : public BonusStrip {
public:
  PartnerMaxBonus();

  /// Shows the record's own best offer, or else asks the service for it.
  void showMaxValue(const Account& account);
  /// Also drops an answer that is still due.
  void hideMaxValue();

  /// The category of the bonus that is shown; empty without one.
  const std::string& type() const { return type_; }

private:
  void fill(const BestOffer& offer);

  PendingRequest bestPartner_;
  std::string type_;
};

}  // namespace qv
