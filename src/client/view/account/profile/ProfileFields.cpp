/*
 * Builds the rows of a sign-up, gives their rules to form_ and reads the rows back as a
 * UserProfile. The rows are made in createChildren, so profile() may be called only after that.
 */
#include "client/view/account/profile/ProfileFields.h"

#include "client/messages/MessageStore.h"
#include "client/view/account/profile/Credentials.h"

namespace qv {

void ProfileFields::createChildren() {
  constexpr unsigned SECRET = FormItem::MANDATORY | FormItem::PASSWORD;
  set({.style = "removedPadding", .width = ui::FILL, .gap = 4});
  signAccount_ = &add<FormItem>({.name = "signAccount"}, MessageStore::LF_EMAIL, FormItem::MANDATORY);
  signPassword_ = &add<FormItem>({.name = "signPassword"}, MessageStore::LF_PASSWORD, SECRET);
  // No member keeps this row, because only the password rules read it; profile() leaves it out.
  auto& signRePassword = add<FormItem>({.name = "signRePassword"}, MessageStore::LF_CONFIRMATION, SECRET);
  signFirstName_ = &add<FormItem>({.name = "signFirstName"}, MessageStore::LF_FIRST_NAME);
  signLastName_ = &add<FormItem>({.name = "signLastName"}, MessageStore::LF_LAST_NAME);

  enlistEmail(form_, *signAccount_);
  // The flag is read whenever the rule is evaluated, so a change of regiserMode counts without
  // enlisting the rows again.
  enlistNewPassword(form_, *signPassword_, signRePassword, [this] { return regiserMode; });
  form_.field(*signFirstName_, "userFirstName");
  form_.field(*signLastName_, "userLastName");
}

UserProfile ProfileFields::profile() const {
  return {.account = signAccount_->text(),
          .firstName = signFirstName_->text(),
          .lastName = signLastName_->text(),
          .password = signPassword_->text()};
}

}  // namespace qv
