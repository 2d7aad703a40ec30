/*
 * Leads through the Bonus screen, the results of an offer search and the offers of one program. A
 * route calls setControlState before backTo, because a change of state takes the Back button away.
 * One offers screen serves the Bonus, account and calculator routes, so the way back is kept in
 * partnerOffersReturn_ and replaced at each opening.
 */
#include "client/messages/MessageStore.h"
#include "client/view/donation/DonateEvent.h"
#include "client/view/lprogram/LProgramBestView.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "client/view/lprogram/PartnerOffersBestView.h"
#include "client/view/lprogram/PartnerOffersSearchView.h"
#include "client/view/mainview/MainView.h"

namespace qv {

// The Bonus screen

LProgramBestView& MainView::lprogrambest() {
  return screen(lprogrambest_, [this](LProgramBestView& view) {
    view.on(LProgramEvent::PROGRAM_SELECTED, [this](LProgramEvent& event) { onBestProgramSelected(event.data); });
    view.on(LProgramEvent::SHOW_PARTNERS, [this](LProgramEvent& event) { onShowSearchPartners(event.data); });
    view.on(DonateEvent::DONATE, to(&MainView::onBestProgramDonate));
  });
}

void MainView::onShowPartners() {
  // The screen reloads whenever it is shown, so it is taken away first.
  if (controlState_ == STATE_LPROGRAM_BEST) controls_->setSelectedChild(nullptr);
  setControlState(STATE_LPROGRAM_BEST);
}

void MainView::onBackToBestProgram() {
  menu_->selectItemByName(MessageStore::MV_BONUS);
  onShowPartners();
}

// The search's results

PartnerOffersSearchView& MainView::partnerOffersSearch() {
  return screen(partnerOffersSearch_, [](PartnerOffersSearchView&) {});
}

// Without a stored result this ends on the Bonus screen, which has no Back button; with one, the
// search record taken from it is shown and Back leads to the Bonus screen.
void MainView::showSearchPartners(const RequestResult& result) {
  menu_->selectItemByName(MessageStore::MV_BONUS);
  if (!result.data.truthy()) return onShowPartners();
  onShowSearchPartners(OfferSearch::fromStored(result.data).record);
}

void MainView::onShowSearchPartners(const Value& search) {
  setControlState(STATE_SEARCH_OFFERS);
  partnerOffersSearch().setDataProvider(search);
  backTo(&MainView::onShowPartners);
}

// The offers of one program

PartnerOffersBestView& MainView::partneroffersbest() {
  return screen(partneroffersbest_, [this](PartnerOffersBestView& view) {
    // The route is looked up at the click. This wiring runs once, when the screen is made, whereas
    // partnerOffersReturn_ is set anew at each opening.
    view.on(ItemEvent::ITEM_CLICK, [this] { to(partnerOffersReturn_)(); });
  });
}

void MainView::enterPartnerOffers(Route returnRoute) {
  partnerOffersReturn_ = returnRoute;
  setControlState(STATE_PARTER_OFFERS_BEST);
  backTo(returnRoute);
}

void MainView::onBestProgramSelected(const Value& program) {
  partneroffersbest().setDataProvider(program);
  enterPartnerOffers(&MainView::onShowPartners);
}

void MainView::onShowLPPartners(const Value& program, const std::string& type) {
  partneroffersbest().setDataProvider(program);
  partneroffersbest().setExpandType(type);
  enterPartnerOffers(&MainView::onShowLPAcct);
  // The user comes from an account page, so the menu has to move to the Bonus item; onShowLPAcct
  // moves it back on return.
  menu_->selectItemByName(MessageStore::MV_BONUS);
}

void MainView::onShowPartnersCalc(const Value& offers) {
  const PartnerOffers set{offers};
  partneroffersbest().setExpandType(set.type());
  partneroffersbest().showBonuses(set, true);
  enterPartnerOffers(&MainView::onShowCalculator);
}

}  // namespace qv
