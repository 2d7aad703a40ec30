/*
 * Fits the shared award body to flights and to hotels. Each class gives the base a matching pair
 * of award panels, builds the data to choose from, and reports the current choice as keys of the
 * result. The base calls the overrides for data and wording while it is being filled, not during
 * construction.
 */
#include "client/view/calculator/ExpandedRenderers.h"

#include "client/objects/Utils.h"

namespace qv {

CalculatorItemExpandedRenderer::CalculatorItemExpandedRenderer()
    : ProgramAwardRenderer(ui::make<AwardContainerAirline>(), ui::make<AwardContainerAirline>()) {
  auto& model = QuorvaneModelLocator::getInstance();
  keep(model.loginStatus.bind([this, &model](int) {
    // Cleared first, so that the update counts without the old bonuses. Before there is data,
    // updateBonuses returns at the empty program key.
    model.clearBonusesData();
    updateBonuses();
  }));
}

AwardData CalculatorItemExpandedRenderer::makeDataForGraph() const {
  return AwardData::forFlight(dataProvider());
}

SelectedOffer CalculatorItemExpandedRenderer::getSelectedLPOffer() const {
  return {.lpId = validProgramId(), .ticketId = ticketClassId(), .airlineId = dataProvider().partnerKey};
}

HotelExpandedRenderer::HotelExpandedRenderer()
    : ProgramAwardRenderer(ui::make<AwardContainerHotel>(), ui::make<AwardContainerHotel>()) {}

AwardData HotelExpandedRenderer::makeDataForGraph() const {
  return AwardData::forHotel(dataProvider());
}

void HotelExpandedRenderer::wordTotal(EliteBlock& block, const std::string& title, double balance, double trip) {
  block.txtUVType.setText(title + " for this stay - ");
  block.txtUV.setText(Utils::formatNumber(trip));
  // With 200 in the account and 500 from the stay, the first line ends in 500 and the second says
  // "on top of 200 in your account"; a balance of 0 drops the second line.
  block.txtUV_properties.set({.style = "muted small", .present = balance > 0});
  block.txtUV_properties.setText("on top of " + Utils::formatNumber(balance) + " in your account");
}

SelectedOffer HotelExpandedRenderer::getSelectedLPOffer() const {
  return {.lpId = validProgramId(), .hotelID = dataProvider().partnerKey};
}

}  // namespace qv
