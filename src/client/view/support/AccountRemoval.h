#pragma once

#include "client/controller/PendingRequest.h"
#include "client/view/custcomps/Form.h"

namespace qv {

/// Deletes the user's account at the service, and then all that this device remembers of them.
class AccountRemoval {
public:
  /// Appends the row for the password that confirms a removal, and enlists it in `form`.
  static FormItem& addPasswordRow(ui::Component& parent, Form& form);

  /// Under the busy overlay. After a success the user is signed out, once `answered` has run.
  void send(const std::string& password, PendingRequest::Handler answered);
  bool isPending() const { return request_.isPending(); }

private:
  PendingRequest request_;
};

}  // namespace qv
