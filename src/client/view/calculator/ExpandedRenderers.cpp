#include "client/view/calculator/ExpandedRenderers.h"

namespace qv {

CalculatorItemExpandedRenderer::CalculatorItemExpandedRenderer()
    : ProgramAwardRenderer(ui::make<AwardContainerAirline>(), ui::make<AwardContainerAirline>()) {
  auto& model = QuorvaneModelLocator::getInstance();
  keep(model.loginStatus.bind([this, &model](int) {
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

SelectedOffer HotelExpandedRenderer::getSelectedLPOffer() const {
  return {.lpId = validProgramId(), .hotelID = dataProvider().partnerKey};
}

}  // namespace qv
