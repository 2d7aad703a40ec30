/*
 * Runs the main window: a Back button and the menu at the top, and below them a stack of which one
 * screen is shown. Routes, whether from the menu, the Back button or an event of a screen, change
 * the screen through setControlState. build sets up the menu and the first screen, and runs again
 * when the login status or the messages change. There is a single Back listener, which each change
 * of screen drops, so a route that wants the button has to ask for it afterwards. createChildren
 * must come before start, which needs the menu and the stack.
 */
#include "client/view/mainview/MainView.h"

#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/calculator/CalculatorSearchView.h"
#include "client/view/calculator/CalculatorView.h"
#include "client/view/custcomps/ButtonMultiLine.h"
#include "client/view/donation/DonationForm.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "client/view/login/LoginView.h"
#include "client/view/login/PasswordReminderView.h"
#include "client/view/lprogram/AddProgramView.h"
#include "client/view/lprogram/EditProgramView.h"
#include "client/view/lprogram/LProgramBestView.h"
#include "client/view/lprogram/LProgramView.h"
#include "client/view/lprogram/PartnerOffersBestView.h"
#include "client/view/lprogram/PartnerOffersSearchView.h"
#include "client/view/mainview/NavigationEvent.h"
#include "client/view/support/SupportView.h"
#include "ui/Button.h"

namespace qv {

using namespace ConfigConstants;
using ui::FILL;

MainView::MainView() : model_(QuorvaneModelLocator::getInstance()) {}

void MainView::createChildren() {
  topItems().setDirection(ui::Direction::Horizontal);
  backButton_ = &topItems().add<ButtonMultiLine>({.name = "backButton", .height = MENU_ITEM_HEIGHT}, "", "backButton");
  backButton_->addOverlay(ui::make<ui::Image>({.style = "backArrow", .left = 7, .verticalCenter = 0}));
  backButton_->setVisible(false);
  backButton_->onClick([this] {
    // A copy, since every route replaces the listener.
    if (const auto listener = curBackListener_) listener();
  });
  menu_ = &topItems().add<Menu>({.style = "mainMenu", .width = FILL});

  controls_ = &bottomItems().add<ui::ViewStack>({.width = FILL, .height = FILL});
  // Has to stay the first page, because screenOf falls back on child 0 for a state without a
  // screen.
  auto& emptyView = controls_->addPage<ui::Canvas>();
  emptyView.setStyleName("workAreaBack");
  controls_->setSelectedChild(&emptyView);
}

void MainView::start() {
  IPhoneScrollerManager::addIgnoreClass<ui::Button>();
  IPhoneScrollerManager::addIgnoreClass<ui::HBox>();
  obeyNavigation(*this);

  keep(model_.loginStatus.watch([this](int) { build(); }));
  keep(model_.messagesFilled.bind([this](bool) { build(); }));

  // With a code at hand the reminder opens at once, and RESTORE_PWD_MODE is not listened for.
  if (!model_.reminderCode->empty()) return showPasswordReminder(model_.reminderCode);
  keep(QuorvaneEventDispatcher::getInstance().addEventListener(
      QuorvaneEvent::RESTORE_PWD_MODE, [this](QuorvaneEvent& event) { showPasswordReminder(event.data().text()); }));
}

// The screens

void MainView::setControlState(State state) {
  clearBackButton();
  // What was typed at the login is wiped on leaving it, unless fromBackToLogin_ is set.
  if (controlState_ == STATE_LOGIN && !fromBackToLogin_) login().clearFields();
  // The page's reminder code is good for one visit to its screen.
  if (controlState_ == STATE_PASS_REMINDER && state != STATE_PASS_REMINDER) model_.reminderCode = "";
  // Kept for onShowCalculator, which returns to this screen.
  if (state == STATE_CALCULATOR || state == STATE_CALCULATOR_SEARCH) calculatorState_ = state;
  if (state == STATE_DONATION) model_.trackPage("/Button - Buy Vesk a coffee...");

  // Fetched while controlState_ still holds the old state, so code that runs as a screen is made
  // sees the old one. The page is turned last, when the new state is in place.
  auto* next = screenOf(state);
  controlState_ = state;
  controls_->setSelectedChild(next);
}

ui::Component* MainView::screenOf(State state) {
  switch (state) {
    case STATE_CALCULATOR: return &calculator();
    case STATE_CALCULATOR_SEARCH: return &calculatorSearch();
    case STATE_LOGIN: return &login();
    case STATE_LPROGRAM: return &lprogram();
    case STATE_ADD_PROGRAM: return &addprogram();
    case STATE_EDIT_PROGRAM: return &editprogram();
    case STATE_PASS_REMINDER: return &passreminder();
    case STATE_LPROGRAM_BEST: return &lprogrambest();
    case STATE_PARTER_OFFERS_BEST: return &partneroffersbest();
    case STATE_SEARCH_OFFERS: return &partnerOffersSearch();
    case STATE_SUPPORT: return &support();
    case STATE_DONATION: return &donation();
    default: return &controls_->childAt(0);
  }
}

// The function holds a bare pointer to this view and must not be called after the view is gone.
std::function<void()> MainView::to(Route route) {
  return [this, route] { (this->*route)(); };
}

// The Back button

bool MainView::back() {
  // False tells the caller that there was nothing to go back to. Otherwise the button itself is
  // clicked, so this takes the same path as the user's click.
  if (!backButton_->visible()) return false;
  backButton_->click();
  return true;
}

void MainView::showBackButton(const std::string& label, std::function<void()> handler) {
  curBackListener_ = std::move(handler);
  backButton_->setText(label);
  backButton_->setVisible(true);
}

void MainView::backTo(Route route) {
  showBackButton(MessageStore::MV_BACK, to(route));
}

void MainView::clearBackButton() {
  curBackListener_ = nullptr;
  backButton_->setVisible(false);
}

void MainView::obeyNavigation(ui::Component& source) {
  source.on(NavigationEvent::SHOW_BACK,
            [this](NavigationEvent& event) { showBackButton(event.label, event.listener); });
  source.on(NavigationEvent::HIDE_BACK, [this] { clearBackButton(); });
}

// The menu and the first screen

void MainView::build() {
  // Both the messages and the login status lead here, so the two may arrive in either order. A
  // status other than the two below changes nothing.
  if (!model_.messagesFilled) return;
  if (model_.loginStatus == LOGIN_STATUS_LOGGED_IN) {
    onUserLoggedIn();
  } else if (model_.loginStatus == LOGIN_STATUS_LOGGED_OUT) {
    onUserLoggedOut();
  }
}

void MainView::onUserLoggedIn() {
  // Without a network the start state is ignored and the accounts come first. The last branch also
  // takes any state that is not named here.
  const std::string start = model_.isNetworkAvailable ? model_.startState() : START_STATE_MILE_TRACKER;
  if (start == START_STATE_CALCULATOR) {
    setMenu(MessageStore::MV_CALCULATOR);
    setControlState(STATE_CALCULATOR_SEARCH);
  } else if (start == START_STATE_BONUS) {
    setMenu(MessageStore::MV_BONUS);
    setControlState(STATE_LPROGRAM_BEST);
  } else {
    setMenu(MessageStore::MV_LPROGRAMS);
    onShowLoyalty();
  }
}

void MainView::onUserLoggedOut() {
  calculatorState_ = STATE_CALCULATOR_SEARCH;  // The result was the last user's.
  setMenu(model_.isStandalone ? MessageStore::MV_SIGNIN : MessageStore::MV_LPROGRAMS);

  // Standalone use ignores the model's start state and begins with the plain login, unless there
  // is a reminder code.
  const std::string start = model_.isStandalone ? START_STATE_MILE_TRACKER : model_.startState();
  if (!model_.reminderCode->empty() || start == START_STATE_MILE_TRACKER_REMINDER) {
    menu_->selectItemByName(MessageStore::MV_SIGNIN);
    onForgotPassword();
  } else if (start == START_STATE_MILE_TRACKER_SIGN_UP) {
    onShowLoginForm();
  } else {
    setControlState(STATE_LOGIN);
  }
  // These two starts serve once. Resetting the state makes the next sign-out end at the plain
  // login.
  if (start == START_STATE_MILE_TRACKER_REMINDER || start == START_STATE_MILE_TRACKER_SIGN_UP) {
    model_.setStartState(START_STATE_MILE_TRACKER);
  }
  QuorvaneEvent(QuorvaneEvent::HIDE_PRELOADER).dispatch();
}

void MainView::setMenu(const std::string& selected) {
  const bool signedIn = model_.isLoggedIn();
  const bool webVisitor = !signedIn && !model_.isStandalone;
  const bool online = model_.isNetworkAvailable;
  const auto item = [&](const std::string& label, Route route, double width, bool enabled = true) {
    return MenuItem{label, to(route), width, MENU_ITEM_HEIGHT, label == selected, enabled};
  };
  // Signed out, standalone and offline, only Support and sign-in are enabled. A signed-out web
  // visitor has everything but the calculator, whatever the network state. A signed-in user who is
  // offline loses the calculator and Bonus but keeps the accounts.
  menu_->setMenuItems({
      item(MessageStore::MV_CALCULATOR, &MainView::onShowCalculator, 56, online && !webVisitor),
      signedIn ? item(MessageStore::MV_LPROGRAMS, &MainView::onShowLoyalty, 42)
               : item(MessageStore::MV_LPROGRAMS, &MainView::enterLogin, 42, online || webVisitor),
      item(MessageStore::MV_BONUS, &MainView::onShowPartners, 40, online || webVisitor),
      item(MessageStore::MV_SUPPORT, &MainView::onShowSupport, 44),
      signedIn ? item(MessageStore::MV_SIGNOUT, &MainView::onSignOut, 50)
               : item(MessageStore::MV_SIGNIN, &MainView::onShowLoginForm, 56),
  });
}

}  // namespace qv
