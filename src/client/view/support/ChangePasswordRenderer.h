#pragma once

#include "client/controller/PendingRequest.h"
#include "client/view/custcomps/Form.h"
#include "client/view/support/SectionForm.h"

namespace qv {

/// Changes the account's password. The passwords live only in the fields and in the one request.
class ChangePasswordRenderer : public SectionForm {
public:
  /// Empties the fields and their marks.
  void clearForm() { form_.clear(); }

protected:
  void createChildren() override;

private:
  void onChangePassword();

  FormItem* oldPassword_ = nullptr;
  FormItem* newPassword_ = nullptr;
  Form form_;
  PendingRequest change_;
};

}  // namespace qv
