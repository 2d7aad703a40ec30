#pragma once

#include "client/objects/Account.h"
#include "ui/Box.h"
#include "ui/Label.h"

namespace qv {

/// A best offer in a few words: "up to 25,000 mi".
class BestOfferLine : public ui::HBox {
public:
  BestOfferLine();

  /// An amount that is missing, or the number 0, leaves its place empty.
  void show(const BestOffer& offer);

private:
  ui::Label& rule_;
  ui::Label& value_;
  ui::Label& unit_;
};

}  // namespace qv
