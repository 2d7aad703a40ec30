#pragma once

#include "client/controller/PendingRequest.h"
#include "client/view/custcomps/Form.h"
#include "client/view/support/SectionForm.h"

namespace qv {

/// Changes the account's e-mail address and names, against the current password. Its fields follow the model's profile.
class ChangeProfileRenderer : public SectionForm {
public:
  /// Does nothing while an earlier request is under way.
  void requestProfile();
  /// Empties the fields and their marks.
  void clearForm() { form_.clear(); }

protected:
  void createChildren() override;

private:
  void setProfile(const UserProfile& profile);
  void onUpdateProfile();
  void forgetUser();

  FormItem* signAccount_ = nullptr;
  FormItem* signFirstName_ = nullptr;
  FormItem* signLastName_ = nullptr;
  FormItem* signPassword_ = nullptr;
  Form form_;
  PendingRequest fetch_;
  PendingRequest update_;
};

}  // namespace qv
