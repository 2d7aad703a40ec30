#pragma once

#include <optional>

#include "client/controller/PendingRequest.h"
#include "client/objects/Account.h"
#include "client/view/custcomps/WorkArea.h"
#include "ui/ViewStack.h"

namespace qv {

class PartnerMaxBonus;
class ProgramExtRenderer;
class ProgramList;
class ProgramShortRenderer;
class QuorvaneModelLocator;

/// Totals: the list of the user's accounts, and the page of one of them. Each time it is shown it asks for the alerts
/// and then for the accounts; what it shows is the model's list, whoever wrote that.
///
/// Raises ADD_PROGRAM, EDIT_PROGRAM and SHOW_PARTNERS, DonateEvent::DONATE, and NavigationEvents.
class LProgramView : public WorkArea {
public:
  enum State { STATE_LIST, STATE_ACCOUNT };

  LProgramView();

  /// Turns to the page, and asks for the Back button that goes with it.
  void setState(State state);
  void showList() { setState(STATE_LIST); }
  void showExpandedProgram(const Account& account);
  /// Whether the page of the account with that record id is on the screen.
  bool isShowingAccount(const Value& recID) const;

  /// Holds the list back until the accounts have been fetched, since it lacks one that has just been added.
  void setIsPostAddShow(bool holdBack);
  /// Opens the account when the next list with entries arrives.
  void showProgramExt(Value recID) { programIdToShow_ = std::move(recID); }
  /// As showProgramExt, for the account that was open last.
  void showProgramAfterUpdate();

protected:
  void createChildren() override;

private:
  void createListPage(ui::Box& page);
  void createAccountPage(ui::Box& page);
  void onProgramSelected(const Account& account);

  void requestAlerts();
  void requestTotals();
  void onGetUserLPSResult();
  /// Lets go of all that the requests hold, however far they have come.
  void endCycle();

  void getUserPrograms(const Value& programs);
  void onUpdateProgram(const Account& account);
  void onShowPartners();
  void forgetUser();

  QuorvaneModelLocator& model_;
  ui::ViewStack* mainArea_ = nullptr;
  ui::Box* listPage_ = nullptr;
  ui::Box* accountPage_ = nullptr;
  ProgramList* lstAllCollapsed_ = nullptr;
  ProgramShortRenderer* programExpHeader_ = nullptr;
  ProgramExtRenderer* programExpContent_ = nullptr;
  PartnerMaxBonus* maxBonus_ = nullptr;

  PendingRequest cycle_;  ///< For the alerts, and then for the accounts.
  Subscription busyCursor_;
  std::optional<Value> programIdToShow_;
  Weak<ui::Component> chosenRow_;  ///< Where the focus returns to from the account's page.
};

}  // namespace qv
