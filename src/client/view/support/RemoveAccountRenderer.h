#pragma once

#include "client/view/support/AccountRemoval.h"
#include "client/view/support/SectionForm.h"

namespace qv {

/// Removes the user's account, against its password. Only the button does so: Enter is too easily pressed.
class RemoveAccountRenderer : public SectionForm {
public:
  /// Empties the field and its mark.
  void clearForm() { form_.clear(); }

protected:
  void createChildren() override;

private:
  void onRemoveAccount();

  FormItem* password_ = nullptr;
  Form form_;
  AccountRemoval removal_;
};

}  // namespace qv
