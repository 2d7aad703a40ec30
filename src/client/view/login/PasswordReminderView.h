#pragma once

#include <string>

#include "client/controller/PendingRequest.h"
#include "client/view/custcomps/Form.h"
#include "client/view/custcomps/WorkArea.h"

namespace qv {

/// For a user who has forgotten the password: one form asks for a reminder code by e-mail, the other sets a new
/// password with that code. The screen empties itself when it is hidden. Raises LoginEvent::PASSWORD_CHANGED.
class PasswordReminderView : public WorkArea {
public:
  PasswordReminderView();

  /// Fills in the code, and leaves the user to type the e-mail address.
  void setReminderCode(const std::string& code);

protected:
  void createChildren() override;

private:
  void onRemindClick();
  void onRemindResult(const RequestResult& result);
  void onSetPassword();
  void onSetRemindPwdResult(const RequestResult& result);

  FormItem* forgotEmail_ = nullptr;
  Form forgotForm_;
  PendingRequest remind_;

  FormItem* reminderEmail_ = nullptr;
  FormItem* newPassword_ = nullptr;
  FormItem* txtReminderCode_ = nullptr;
  Form reminderForm_;
  PendingRequest setPassword_;
};

}  // namespace qv
