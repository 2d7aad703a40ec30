#include "client/view/support/RemoveAccountRenderer.h"

#include "client/messages/MessageStore.h"

namespace qv {

using ui::FILL;

void RemoveAccountRenderer::createChildren() {
  add<ui::Text>({.style = "removalWarning", .width = FILL}, MessageStore::PV_REMOVE_ACCT_COMMENT);
  add<ui::Text>({.style = "muted confirmRemark", .width = FILL}, "Enter your password to confirm removing");
  password_ = &AccountRemoval::addPasswordRow(*this, form_);
  addSubmitButton(MessageStore::PV_REMOVE_ACCT).onClick([this] { onRemoveAccount(); });
}

void RemoveAccountRenderer::onRemoveAccount() {
  // A second request would drop the first one's answer, and with it the clearing of this device.
  if (removal_.isPending() || !form_.validate()) return;
  removal_.send(password_->text(), [this](const RequestResult& result) {
    if (!result.isSuccessfull) form_.showErrors(result);
  });
}

}  // namespace qv
