#pragma once

#include "client/view/calculator/ProgramAwardRenderer.h"

namespace qv {

/// The body of a flight group's item. It starts with the booked ticket class, and with the best of the ticket's
/// programs that earns in it. Making one, and each later change of the login status, forgets the selected bonuses.
class CalculatorItemExpandedRenderer : public ProgramAwardRenderer {
public:
  CalculatorItemExpandedRenderer();

  SelectedOffer getSelectedLPOffer() const override;

protected:
  AwardData makeDataForGraph() const override;
};

/// The body of a hotel's item. It starts with the first program, and has no ticket classes. Its total is what the
/// stay earns, without the account's balance.
class HotelExpandedRenderer : public ProgramAwardRenderer {
public:
  HotelExpandedRenderer();

  SelectedOffer getSelectedLPOffer() const override;

protected:
  AwardData makeDataForGraph() const override;
  void wordTotal(EliteBlock& block, const std::string& title, double balance, double trip) override;
};

}  // namespace qv
