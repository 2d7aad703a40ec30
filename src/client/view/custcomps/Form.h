#pragma once

#include <deque>
#include <functional>

#include "client/business/RequestResult.h"
#include "client/view/custcomps/FormItem.h"
#include "ui/ComboBox.h"

namespace qv {

/// The checks of a form, and the way from the service's field keys to its inputs. Keep one as a member of the screen
/// that holds the inputs, and enlist them from top to bottom:
///
///     form_.field(*newPassword_, "newPassword").required(MessageStore::PV_EMPTY_NEW_PWD);
///     form_.field(*confirmPassword_)
///         .required(MessageStore::PV_EMPTY_CONFIRM_PWD)
///         .check([this] { return confirmPassword_->text() == newPassword_->text(); }, MessageStore::PV_MISMATCH_PWDS);
///     ...
///     if (form_.validate()) request_.sendBusy(..., [this](const RequestResult& result) {
///       if (!result.isSuccessfull) return form_.showErrors(result);
///
/// Not everybody has a pointer to rest on a mark, so the first marked input shows its tip by itself.
class Form : public Trackable {
public:
  /// One input and its rules. The first rule that fails gives the message.
  class Field {
  public:
    Field(ui::Component& input, std::string key) : input_(input), key_(std::move(key)) {}

    /// A row must hold a text, a combo box a selection.
    Field& required(ui::TextSource message);
    Field& check(std::function<bool()> holds, ui::TextSource message);
    /// The rules count only while `applies`.
    Field& when(std::function<bool()> applies);

  private:
    friend class Form;

    struct Rule {
      std::function<bool()> holds;
      ui::TextSource message;
    };

    /// Null when all is well.
    const Rule* brokenRule() const;

    ui::Component& input_;
    std::string key_;
    std::vector<Rule> rules_;
    std::function<bool()> applies_;
  };

  /// `key` names the input in the service's field messages; without one the service never touches its mark.
  Field& field(ui::Component& input, std::string key = {});
  /// The box whose children are the rows of `ViewHelper::makeFormItem`. They may come and go.
  void setExtraFields(ui::Component& box) { extraFields_ = &box; }
  /// The texts of those rows by their names.
  Value extraFieldValues() const;

  /// Runs every check, and marks or unmarks every input. True when all passed.
  bool validate();
  /// Shows a failed answer: its form messages in the "Form Error" alert, its field messages on the inputs; a refusal
  /// without either, its first message or "Service error" in an "Error" alert. False when a message for an extra field
  /// found no row to go to.
  bool showErrors(const RequestResult& result);
  /// For marks that the screen has set itself.
  void showFirstError();

  void clearErrors();
  /// Empties every row, and clears the errors.
  void clear();

private:
  std::vector<FormItem*> extraRows() const;
  std::vector<ui::Component*> inputs() const;

  std::deque<Field> fields_;  ///< A deque, so that the references that `field` gives stay good.
  ui::Component* extraFields_ = nullptr;
};

}  // namespace qv
