#pragma once

#include "client/view/custcomps/ModalPopup.h"
#include "client/view/support/AccountRemoval.h"

namespace qv {

/// Asks for the password, and has the account removed. Whoever shows the dialog closes it on either of its events.
class RemoveConfirmation : public ModalPopup {
public:
  static constexpr EventType<Event> COMPLETE{"complete"};
  static constexpr EventType<Event> CANCEL{"cancel"};

  /// The removal is the screen's, so that it comes to its end even when the dialog is closed meanwhile.
  explicit RemoveConfirmation(AccountRemoval& removal);

protected:
  void createChildren() override;

private:
  void onOk();
  void onRemoveAccountResult(const RequestResult& result);

  AccountRemoval& removal_;
  FormItem* password_ = nullptr;
  Form form_;
};

}  // namespace qv
