#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "client/objects/ValueObjects.h"
#include "client/view/custcomps/IDataProvider.h"
#include "client/view/offerinfo/OfferRenderer.h"
#include "ui/ListView.h"

namespace qv {

/// The offers of one category: its bonuses, and then its regular offers, each under a heading.
class OffersListOpt : public ui::ListView, public IDataProvider<std::optional<OfferData>> {
public:
  /// A heading, a bonus or a regular offer.
  using Row = std::variant<std::string, BonusRow, Offer>;

  OffersListOpt();

  const std::optional<OfferData>& dataProvider() const override { return data_; }
  /// None leaves the rows as they are.
  void setDataProvider(std::optional<OfferData> data) override;

protected:
  explicit OffersListOpt(std::function<std::unique_ptr<OfferRenderer>()> bonusRenderer);

private:
  void renderData();

  std::optional<OfferData> data_;
  std::vector<Row> entries_;
  ui::RadioButtonGroup bonusesGroup_;
};

/// The same list for the bonuses that a search has found.
class OffersListOptSearch : public OffersListOpt {
public:
  OffersListOptSearch();
};

}  // namespace qv
