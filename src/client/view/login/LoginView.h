#pragma once

#include <string>

#include "client/business/RequestResult.h"
#include "client/view/custcomps/Form.h"
#include "client/view/custcomps/WorkArea.h"

namespace qv {

class CCheckBox;
class ProfileFields;

/// Signs a user in, or up and then in. It first presents itself to newcomers; once the user has said that they have an
/// account, the sign-in form takes the place of the invitation. Raises LoginEvents.
class LoginView : public WorkArea {
public:
  LoginView();

  /// Empties both forms.
  void clearFields();

protected:
  void createChildren() override;

private:
  ui::Component& createInvitation(ui::Component& parent);
  ui::Component& createSignInForm(ui::Component& parent);
  void createSignUpForm(ui::Component& parent);

  void submit();
  void singUp();
  void signUpResult(const RequestResult& result);
  void loginResult(const RequestResult& result);

  FormItem* userName_ = nullptr;
  FormItem* password_ = nullptr;
  CCheckBox* rememberButton_ = nullptr;
  Form signIn_;
  ProfileFields* signUp_ = nullptr;
  CCheckBox* signTermsAgree_ = nullptr;

  // Of the sign-up in flight, for the sign-in that follows it.
  std::string signedLogin_;
  std::string signedPassword_;
};

}  // namespace qv
