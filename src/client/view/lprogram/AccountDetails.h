#pragma once

#include "client/objects/Account.h"
#include "ui/Box.h"

namespace qv {

/// All that the account card tells of an account, section by section: balance, membership, elite progress, activity.
class AccountDetails : public ui::VBox {
public:
  /// The row for the card's buttons, at the foot of the membership section.
  ui::Box& actions() { return *actions_; }

  /// Nothing of the last account remains, whatever this one lacks.
  void fillData(const Account& account) { account_ = account; }

protected:
  void createChildren() override;

private:
  void createBalance(ui::Box& section);
  void createMembership(ui::Box& section);
  void createContacts(ui::Box& section);
  void createAlliance(ui::Box& section);
  void createEliteProgress(ui::Box& section);
  void createLastActivity(ui::Box& section);

  /// Runs `show` for every account that is given from now on.
  void follow(std::function<void(const Account&)> show) { keep(account_.watch(std::move(show))); }

  Observable<Account> account_;
  ui::Box* actions_ = nullptr;
};

}  // namespace qv
