#include "client/messages/MessageStore.h"
#include "client/view/mainview/MainView.h"

namespace qv {

void MainView::onShowSupport() {
  setControlState(STATE_SUPPORT);
}

void MainView::onShowPrivacy() {
  fromBackToLogin_ = true;
  onShowSupport();
  menu_->selectItemByName(MessageStore::MV_SUPPORT);
  backTo(&MainView::onShowLogin);
}

void MainView::onLProgramDonate() {
  setControlState(STATE_DONATION);
  menu_->selectItemByName(MessageStore::MV_LPROGRAMS);
  backTo(&MainView::onBackToLProgram);
}

void MainView::onBestProgramDonate() {
  setControlState(STATE_DONATION);
  menu_->selectItemByName(MessageStore::MV_BONUS);
  backTo(&MainView::onBackToBestProgram);
}

}  // namespace qv
