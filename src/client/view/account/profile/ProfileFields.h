#pragma once

#include "client/objects/ValueObjects.h"
#include "client/view/custcomps/Form.h"
#include "ui/Box.h"

namespace qv {

/// The rows of a sign-up: e-mail, password, its confirmation and the two names.
class ProfileFields : public ui::VBox {
public:
  /// What the rows hold.
  UserProfile profile() const;

  bool validate() { return form_.validate(); }
  void showErrors(const RequestResult& result) { form_.showErrors(result); }
  /// Empties the rows and their messages.
  void clearFields() { form_.clear(); }

  bool regiserMode = true;  ///< The confirmation is required, and must equal the password.

protected:
  void createChildren() override;

private:
  FormItem* signAccount_ = nullptr;
  FormItem* signPassword_ = nullptr;
  FormItem* signFirstName_ = nullptr;
  FormItem* signLastName_ = nullptr;
  Form form_;
};

}  // namespace qv
