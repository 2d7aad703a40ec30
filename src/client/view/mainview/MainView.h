#pragma once

#include <functional>
#include <string>

#include "client/controller/PendingRequest.h"
#include "client/view/mainmenu/Menu.h"
#include "client/view/mainview/MainLayout.h"
#include "ui/ViewStack.h"

namespace qv {

class CalculatorSearchView;
class CalculatorView;
class AddProgramView;
class DonationForm;
class EditProgramView;
class LoginView;
class LProgramBestView;
class LProgramView;
class PartnerOffersBestView;
class PartnerOffersSearchView;
class PasswordReminderView;
class QuorvaneModelLocator;
class SupportView;

/// The hub of the application: the menu, the one Back button, and the stack of screens, each made on first use and
/// kept. Screens know nothing of each other: they raise events, and the routes of this class lead on from there.
/// The routes of each area are in a file of their own (SignInRoutes.cpp and its like).
class MainView : public MainLayout {
public:
  enum State {
    STATE_EMPTY = 0,
    STATE_LOGIN = 1,
    STATE_HELP = 2,  ///< No route leads here.
    STATE_LPROGRAM = 3,
    STATE_PROFILE = 4,  ///< No route leads here.
    STATE_ADD_PROGRAM = 5,
    STATE_EDIT_PROGRAM = 6,
    STATE_PARTNER_OFFERS = 7,  ///< No route leads here.
    STATE_PASS_REMINDER = 8,
    STATE_LPROGRAM_BEST = 9,
    STATE_PARTER_OFFERS_BEST = 10,
    STATE_SUPPORT = 11,
    STATE_CALCULATOR = 12,
    STATE_SEARCH_OFFERS = 13,
    STATE_DONATION = 16,
    STATE_CALCULATOR_SEARCH = 20,
  };

  static constexpr double MENU_ITEM_HEIGHT = 24;

  MainView();

  /// Builds the menu and the first screen, now and whenever the login status changes.
  void start();

  State controlState() const { return controlState_; }
  Menu& menu() { return *menu_; }
  /// Clicks the Back button. False when that is hidden.
  bool back();

  // The start pages of a web page.
  void showCalculatorView();
  void showCalculatorSearchView();
  void showSearchPartners(const RequestResult& result);

protected:
  void createChildren() override;

private:
  using Route = void (MainView::*)();

  /// Shows the state's screen, without a Back button.
  void setControlState(State state);
  ui::Component* screenOf(State state);
  /// The screen in `slot`; on first use it is made, and `wire` connects its events.
  template <class Screen, class Wire>
  Screen& screen(Screen*& slot, Wire wire) {
    if (!slot) wire(*(slot = &controls_->addPage<Screen>()));
    return *slot;
  }
  /// A handler that takes the route.
  std::function<void()> to(Route route);

  void showBackButton(const std::string& label, std::function<void()> handler);
  /// Shows Back, leading to `route`.
  void backTo(Route route);
  void clearBackButton();
  /// Lets `source` ask for the Back button.
  void obeyNavigation(ui::Component& source);

  void build();
  void onUserLoggedIn();
  void onUserLoggedOut();
  /// The items for the login status, the network and the host.
  void setMenu(const std::string& selected);

  // Signing in and out
  LoginView& login();
  PasswordReminderView& passreminder();
  void onShowLoginForm();
  void onShowLogin();
  void onForgotPassword();
  /// The sign-in screen, whatever the menu shows.
  void enterLogin();
  void showPasswordReminder(const std::string& code);
  void onSignOut();
  void onUserSignOutResult(const RequestResult& result);

  LoginView* login_ = nullptr;
  PasswordReminderView* passreminder_ = nullptr;
  PendingRequest signOut_;
  bool fromBackToLogin_ = false;  ///< The user has left the sign-in form meaning to come back, so it is not cleared.

  // The tracker
  LProgramView& lprogram();
  AddProgramView& addprogram();
  EditProgramView& editprogram();
  /// The list of Totals, whatever the menu shows.
  void onShowLoyalty();
  /// The page of the account that was open last.
  void onShowLPAcct();
  void onBackToLProgram();
  void onAddProgram();
  void onProgramAdded(const Value& recID);
  void onEditProgram(const Value& recID);
  void onGetUserLPInfoResult();
  /// However the edit form was left.
  void onEditBack();

  LProgramView* lprogram_ = nullptr;
  AddProgramView* addprogram_ = nullptr;
  EditProgramView* editprogram_ = nullptr;
  PendingRequest accountDetails_;

  // The calculator
  CalculatorSearchView& calculatorSearch();
  CalculatorView& calculator();
  void onShowCalculator();
  void onShowCalculatorSearch();
  void onShowCalculatorForm();
  void onAddProgramFromCalculator(const std::string& programId);

  CalculatorSearchView* calculatorSearch_ = nullptr;
  CalculatorView* calculator_ = nullptr;
  State calculatorState_ = STATE_CALCULATOR_SEARCH;  ///< The one of its two screens that was shown last.

  // Partner offers
  LProgramBestView& lprogrambest();
  PartnerOffersSearchView& partnerOffersSearch();
  PartnerOffersBestView& partneroffersbest();
  void onShowPartners();
  void onBackToBestProgram();
  void onShowSearchPartners(const Value& search);
  void enterPartnerOffers(Route returnRoute);
  void onBestProgramSelected(const Value& program);
  void onShowLPPartners(const Value& program, const std::string& type);
  void onShowPartnersCalc(const Value& offers);

  LProgramBestView* lprogrambest_ = nullptr;
  PartnerOffersSearchView* partnerOffersSearch_ = nullptr;
  PartnerOffersBestView* partneroffersbest_ = nullptr;
  Route partnerOffersReturn_ = nullptr;  ///< To the screen that opened a program's offers last.

  // Support and donation
  SupportView& support();
  DonationForm& donation();
  void onShowSupport();
  void onBackToSupport();
  /// The terms, with Back to the sign-in or the donation form that asked for them.
  void onShowPrivacy();
  void showDonatationView(const std::string& menuItem, Route back);
  void onSupportDonate();
  void onLProgramDonate();
  void onBestProgramDonate();

  SupportView* support_ = nullptr;
  DonationForm* donation_ = nullptr;

  // The frame
  QuorvaneModelLocator& model_;
  Menu* menu_ = nullptr;
  ButtonMultiLine* backButton_ = nullptr;
  ui::ViewStack* controls_ = nullptr;
  std::function<void()> curBackListener_;
  State controlState_ = STATE_EMPTY;
};

}  // namespace qv
