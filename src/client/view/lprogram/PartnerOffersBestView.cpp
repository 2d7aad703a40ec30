/*
 * Shows one program's offers and opens one category of them. They come either from a request for
 * the program in the record or straight from showBonuses, and both ways run through fillView,
 * which uses up the category to open and the calculator mode. These must therefore be set before
 * the offers arrive.
 */
#include "client/view/lprogram/PartnerOffersBestView.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/properties/Properties.h"
#include "client/view/offerinfo/OffersListOpt.h"

namespace qv {

PartnerOffersBestView::PartnerOffersBestView() {
  auto& header = headerContainer_.add<HighLightBox>(
      {.name = "programHeader", .style = "itemHeader", .width = ui::FILL, .height = 34});
  auto& collapseSign = header.add<ui::Image>({.width = 15, .height = 15}, GraphicData::CollapseImage);
  logo_ = &header.add<SmartImage>({.width = Properties::imgWidth, .height = Properties::imgLPLogoHeight});
  programName_ = &header.add<ui::Label>({.style = "title", .width = ui::FILL});
  createExpandableItems<ItemExpandableBest, OffersListOpt>();

  keep(GraphicData::CollapseImageGlowCollor.bind(
      [&collapseSign](Rgb color) { collapseSign.setFilters({.shadow = Shadow{.color = {color}, .blur = 4}}); }));
  header.setHitMode(ui::HitMode::Whole);
  header.onClick([this] { raise(ItemEvent::ITEM_CLICK); });
}

void PartnerOffersBestView::setDataProvider(Value program) {
  // Setting the same program again does nothing, so it neither refills the header nor reaches the
  // base class.
  if (program == dataProvider()) return;
  if (program.isRecord()) fillProgram(Program{program});
  ProgramOffersBase::setDataProvider(std::move(program));
}

void PartnerOffersBestView::showBonuses(const PartnerOffers& offers, bool calculatorMode) {
  // An answer to an earlier request would otherwise replace the set shown here.
  offersRequest_.cancel();
  // Set before fillView, because the base asks isBonusInteractive for each category while it
  // fills.
  isCalculatorView_ = calculatorMode;
  fillProgram(offers.program());
  fillView(offers);
}

void PartnerOffersBestView::requestPartners() {
  // Without a program in the record nothing is sent.
  if (const Program program{dataProvider()}) sendPartnersReuqest(program.id());
}

void PartnerOffersBestView::fillProgram(const Program& program) {
  logo_->setPath(program.logo());
  programName_->setText(program.name());
}

void PartnerOffersBestView::fillView(const PartnerOffers& offers) {
  ProgramOffersBase::fillView(offers);
  // The exchange leaves the type empty, so the next fill opens the first category unless a new
  // type is set.
  expandCategory(std::exchange(pendingToExpandType_, {}));
  isCalculatorView_ = false;
}

bool PartnerOffersBestView::isBonusInteractive(std::string_view type) const {
  // The bonuses of the airline, and in a hotel's result those of the hotel, are in the trip's figures already.
  if (!isCalculatorView_ || type == ConfigConstants::OFFER_TYPE_AIRLINE) return false;
  // In calculator mode a car rental is interactive, and a hotel only if the result is not a
  // hotel's. The model's result is read for the hotel category alone.
  return type != ConfigConstants::OFFER_TYPE_HOTEL || !QuorvaneModelLocator::getInstance().resultData->isHotel();
}

void PartnerOffersBestView::setViewDefaults() {
  ProgramOffersBase::setViewDefaults();
  pendingToExpandType_.clear();  // Offers that never came must not pass it on to another program's.
}

}  // namespace qv
