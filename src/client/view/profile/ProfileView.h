#pragma once

#include "client/view/custcomps/WorkArea.h"
#include "client/view/support/AccountRemoval.h"

namespace qv {

class ItemExpandable;
class RemoveConfirmation;

/// The profile and password forms and the removal of the account on a screen of their own. The support screen has taken
/// its place in the menu. It fetches the profile whenever it is shown, and empties itself when it is hidden.
class ProfileView : public WorkArea {
public:
  static constexpr int STATE_COLLAPSED = 0;
  static constexpr int STATE_PROFILE = 1;
  static constexpr int STATE_PASSWORD = 2;

  ProfileView();

  /// Changes at once; the sections follow in a transition.
  int state() const;
  void setState(int state);

protected:
  void createChildren() override;

private:
  void openRemoveWindow();
  void closeRemoveWindow();

  ItemExpandable* changeProfile_ = nullptr;
  ItemExpandable* changePassword_ = nullptr;
  AccountRemoval removal_;
  Weak<RemoveConfirmation> removeProfileWindow_;
};

}  // namespace qv
