#include "client/messages/MessageStore.h"
#include "client/view/mainview/MainView.h"

namespace qv {

void MainView::onShowLoyalty() {
  setControlState(STATE_LPROGRAM);
}

void MainView::onShowLPAcct() {
  onBackToLProgram();
}

void MainView::onBackToLProgram() {
  menu_->selectItemByName(MessageStore::MV_LPROGRAMS);
  onShowLoyalty();
}

}  // namespace qv
