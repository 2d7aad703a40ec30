#pragma once

#include "client/controller/PendingRequest.h"
#include "client/view/custcomps/Form.h"
#include "client/view/custcomps/WorkArea.h"

namespace qv {

/// The body of the forms that add and edit an account: the program, the login, the password and the program's extra
/// fields. Raises CANCEL_ACTION. A form that is hidden is emptied, and drops the answer that is still due.
class AccountForm : public WorkArea {
public:
  static constexpr double FIELD_WIDTH = 174;

protected:
  struct Texts {
    ui::TextSource header1, header2, comment;
    ui::TextSource program, account, password, additional;
    ui::TextSource emptyAccount, emptyPassword;
    ui::TextSource confirm;
  };

  /// `programControl` names the program, and takes the marks that concern it.
  AccountForm(const Texts& texts, std::unique_ptr<ui::Component> programControl);

  /// What the confirm button does.
  virtual void confirm() = 0;
  virtual std::string privacyUrl() const = 0;

  /// Empties the form and fits it to a program: `tags` say whether it has a password, `descriptors` give its extra
  /// fields.
  void resetFields(std::string_view tags = {}, const Value& descriptors = {});
  /// Sends the fields if they pass the checks, and shows a refusal. `onSuccess` is given the answer's data.
  void submit(const RequestType& request, double programId, std::function<void(const Value&)> onSuccess);
  /// The service has complained of an extra field, and the form has none.
  virtual void onUnknownFieldRefused() {}

  Form form_;
  Form::Field* programField_;
  ui::Component* programControl_;
  FormItem* txtAccount_;
  ui::Box* links_;  ///< Below the fields, under their left edge.

private:
  bool isProgramNeedPass() const { return txtPassword_->mandatory(); }

  FormItem* txtPassword_;
  ui::Component* additTitle_;
  ui::Box* additFields_;
  PendingRequest request_;
};

}  // namespace qv
