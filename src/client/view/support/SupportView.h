#pragma once

#include "client/view/custcomps/WorkArea.h"

namespace qv {

class SectionStack;

/// The user's own account and the reference texts, as sections of which at most one is open. Raises NavigationEvents
/// and DonateEvent::DONATE.
class SupportView : public WorkArea {
public:
  static constexpr int STATE_ALL_COLLAPSED = 0;
  static constexpr int STATE_ALERTS = 1;
  static constexpr int STATE_PROFILE = 2;
  static constexpr int STATE_CHANGE_PASSWORD = 3;
  static constexpr int STATE_REMOVE_ACCOUNT = 4;
  static constexpr int STATE_HELP = 5;
  static constexpr int STATE_CERTIFICATION = 6;
  static constexpr int STATE_TERMS = 7;
  static constexpr int STATE_CONTACTS = 9;

  SupportView();

  /// Opens that section, and asks for a Back button that closes it; or closes it, and asks for none.
  void setState(int state);

protected:
  void createChildren() override;

private:
  void createAccountSections();
  void createHelpSections();
  void createFooter();

  SectionStack* mainArea_ = nullptr;
};

}  // namespace qv
