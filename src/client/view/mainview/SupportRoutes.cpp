/*
 * Shows the support screen, its terms and the donation form. The form can be opened from support,
 * the tracker or the Bonus screen, and each of these routes passes showDonatationView a menu item
 * together with the route that Back takes. onShowPrivacy later reads that menu item to find its
 * way back to the form.
 */
#include "client/messages/MessageStore.h"
#include "client/view/donation/DonateEvent.h"
#include "client/view/donation/DonationForm.h"
#include "client/view/mainview/MainView.h"
#include "client/view/support/SupportView.h"

namespace qv {

using namespace MessageStore;

SupportView& MainView::support() {
  return screen(support_, [this](SupportView& view) {
    obeyNavigation(view);
    view.on(DonateEvent::DONATE, to(&MainView::onSupportDonate));
  });
}

DonationForm& MainView::donation() {
  return screen(donation_,
                [this](DonationForm& view) { view.on(DonateEvent::SHOW_PRIVACY, to(&MainView::onShowPrivacy)); });
}

void MainView::onShowSupport() {
  support().setState(SupportView::STATE_ALL_COLLAPSED);
  setControlState(STATE_SUPPORT);
}

void MainView::onBackToSupport() {
  menu_->selectItemByName(MV_SUPPORT);
  onShowSupport();
}

void MainView::onShowPrivacy() {
  // The donation form stands under the menu item of the screen that it was opened from.
  const std::string& item = menu_->selectedItemName();
  // The origin has to be settled before the calls below change both controlState_ and the menu
  // selection. With the form opened from the Bonus screen, the menu stands on MV_BONUS, so Back
  // from the terms takes onBestProgramDonate, which shows the form again with its own Back to the
  // Bonus screen.
  const Route origin = controlState_ == STATE_LOGIN ? &MainView::onShowLogin
                       : item == MV_BONUS.get()     ? &MainView::onBestProgramDonate
                       : item == MV_SUPPORT.get()   ? &MainView::onSupportDonate
                                                    : &MainView::onLProgramDonate;
  fromBackToLogin_ = true;
  support().setState(SupportView::STATE_TERMS);
  setControlState(STATE_SUPPORT);
  menu_->selectItemByName(MV_SUPPORT);
  backTo(origin);
}

void MainView::showDonatationView(const std::string& menuItem, Route back) {
  setControlState(STATE_DONATION);
  menu_->selectItemByName(menuItem);
  backTo(back);
}

void MainView::onSupportDonate() {
  showDonatationView(MV_SUPPORT, &MainView::onBackToSupport);
}

void MainView::onLProgramDonate() {
  showDonatationView(MV_LPROGRAMS, &MainView::onBackToLProgram);
}

void MainView::onBestProgramDonate() {
  showDonatationView(MV_BONUS, &MainView::onBackToBestProgram);
}

}  // namespace qv
