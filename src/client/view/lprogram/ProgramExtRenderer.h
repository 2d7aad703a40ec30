#pragma once

#include <map>

#include "client/controller/PendingRequest.h"
#include "client/view/lprogram/AccountDetails.h"
#include "client/view/lprogram/ExpirationWarnings.h"
#include "client/view/lprogram/Repeater.h"
#include "ui/ViewStack.h"

namespace qv {

/// The account card: an account's alerts and details with the buttons Update, Edit and Delete, or one of its alerts in
/// full. Raises EDIT_PROGRAM, UPDATE_PROGRAM and DELETE_PROGRAM.
///
/// An answer belongs to the account that asked, whichever is shown by the time it comes.
class ProgramExtRenderer : public ui::ViewStack {
public:
  const Account& dataProvider() const { return account_; }
  /// The record that is shown already changes nothing.
  void setDataProvider(Account account);
  /// Whether the account that is shown has that record id.
  bool shows(const Value& recID) const { return account_ && looselyEqual(account_.recID(), recID); }
  /// Forgets the account, and every answer that is still due.
  void clear();

protected:
  void createChildren() override;

private:
  /// The questions that are out for one account.
  struct Requests {
    PendingRequest update;
    PendingRequest alerts;  ///< Asked for after each update.
    PendingRequest removal;
  };

  Requests& requestsOf(const Account& account) { return requests_[account.recID().text()]; }
  void updateButtons();

  void showProgram();
  void showWarning(const AccountAlert& alert);
  /// Turns back to the account, and gives the keyboard its place there.
  void leaveWarning();
  void redrawAlerts();
  void dismissAlert(const AccountAlert& alert);

  void onUpdateAccount();
  void onUpdateResult(const Account& asked, const RequestResult& result);
  void onGetLPAlerts(const Account& account, const RequestResult& result);

  void onDelConfirm();
  void deleteProgram();
  void onDeleteResult(const Account& account, const RequestResult& result);

  ui::VBox* programContainer_ = nullptr;
  Repeater<ShortExpirationWarning>* expsContainer_ = nullptr;
  AccountDetails* details_ = nullptr;
  ui::Component* updateButton_ = nullptr;
  ui::Component* deleteButton_ = nullptr;
  ExpExpirationWarning* expandedWarning_ = nullptr;
  Weak<ui::Component> chosenBox_;  ///< The compact alert that is shown in full.

  Account account_;
  std::map<std::string, Requests> requests_;  ///< By record id.
};

}  // namespace qv
