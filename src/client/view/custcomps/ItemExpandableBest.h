#pragma once

#include <array>
#include <optional>

#include "client/objects/ValueObjects.h"
#include "client/view/custcomps/DataItemExpandable.h"

namespace qv {

/// An expandable item for one category of offers.
using OfferItem = DataItemExpandable<std::optional<OfferData>>;

/// A category that shows its best offer beside its label, whether it is open or closed.
class ItemExpandableBest : public OfferItem {
public:
  ItemExpandableBest();

  void setDataProvider(std::optional<OfferData> data) override;

private:
  class Header;

  std::array<Header*, 2> headers_;  ///< Of the closed item, and of the open one.
};

}  // namespace qv
