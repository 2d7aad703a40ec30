#include "client/messages/MessageStore.h"
#include "client/view/mainview/MainView.h"

namespace qv {

void MainView::showSearchPartners(const RequestResult&) {
  onBackToBestProgram();
}

void MainView::onShowPartners() {
  setControlState(STATE_LPROGRAM_BEST);
}

void MainView::onBackToBestProgram() {
  menu_->selectItemByName(MessageStore::MV_BONUS);
  onShowPartners();
}

void MainView::onShowLPPartners(const Value&, const std::string&) {
  setControlState(STATE_PARTER_OFFERS_BEST);
  backTo(&MainView::onShowLPAcct);
  menu_->selectItemByName(MessageStore::MV_BONUS);
}

void MainView::onShowPartnersCalc(const Value&) {
  setControlState(STATE_PARTER_OFFERS_BEST);
  backTo(&MainView::onShowCalculator);
}

}  // namespace qv
