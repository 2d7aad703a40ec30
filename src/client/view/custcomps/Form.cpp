/*
 * Checks a screen's inputs against their rules, and spreads the service's refusal over the same
 * inputs or an alert. Both ways leave their marks as error strings on the inputs, which
 * showFirstError then reads. The enlisted fields come before the rows of the extra box, so a
 * field's tip wins over a row's.
 */
#include "client/view/custcomps/Form.h"

#include <algorithm>

#include "client/view/mainview/ViewHelper.h"
#include "ui/Stage.h"

namespace qv {
namespace {

bool isFilled(const ui::Component& input) {
  // An input that is neither a row nor a combo box counts as empty, so a required rule on it never
  // holds.
  if (const auto* row = dynamic_cast<const FormItem*>(&input)) return !row->text().empty();
  const auto* choice = dynamic_cast<const ui::ComboBox*>(&input);
  return choice && choice->selectedIndex() >= 0;
}

/// The control that wears the mark of an input: a row's is its field.
ui::Component& markedControl(ui::Component& input) {
  auto* row = dynamic_cast<FormItem*>(&input);
  return row ? row->input() : input;
}

}  // namespace

Form::Field& Form::Field::required(ui::TextSource message) {
  // The rule refers to the input itself, which must therefore live as long as the rule is run.
  return check([&input = input_] { return isFilled(input); }, std::move(message));
}

Form::Field& Form::Field::check(std::function<bool()> holds, ui::TextSource message) {
  rules_.push_back({std::move(holds), std::move(message)});
  return *this;
}

Form::Field& Form::Field::when(std::function<bool()> applies) {
  applies_ = std::move(applies);
  return *this;
}

// Rules run in the order they were added and stop at the first failure, so a later rule can count
// on the earlier ones. A field that does not apply passes without running them.
const Form::Field::Rule* Form::Field::brokenRule() const {
  if (applies_ && !applies_()) return nullptr;
  for (const auto& rule : rules_) {
    if (!rule.holds()) return &rule;
  }
  return nullptr;
}

Form::Field& Form::field(ui::Component& input, std::string key) {
  return fields_.emplace_back(input, std::move(key));
}

Value Form::extraFieldValues() const {
  const auto values = Value::record();
  for (const auto* row : extraRows()) values.set(row->name(), row->text());
  return values;
}

bool Form::validate() {
  // The loop below only sets marks, so without this a corrected field would keep its old message.
  clearErrors();
  bool valid = ViewHelper::validateFormItems(extraRows());
  for (const auto& field : fields_) {
    if (const auto* broken = field.brokenRule()) {
      field.input_.setErrorString(broken->message.get());
      valid = false;
    }
  }
  showFirstError();
  return valid;
}

bool Form::showErrors(const RequestResult& result) {
  bool allPlaced = true;
  if (!result.fieldErrors().isNone()) {
    for (const auto& field : fields_) {
      // Fields without a key keep the mark they had.
      if (!field.key_.empty()) field.input_.setErrorString(result.fieldError(field.key_));
    }
    if (extraFields_) allPlaced = ViewHelper::parseAdditsErrors(result.fieldErrors(), *extraFields_);
  }

  const auto all = inputs();
  // Read back from the inputs, so a mark left from before on a field without a key counts too.
  const bool marked = std::any_of(all.begin(), all.end(), [](auto* input) { return !input->errorString().empty(); });
  if (const auto messages = result.formErrors(); !messages.empty()) {
    // The tip waits until the alert is answered, and by then the form may be gone, hence the weak
    // pointer.
    ViewHelper::showFormError(messages, [form = Weak(this)](Alert::Code) {
      if (form) form->showFirstError();
    });
  } else if (marked) {
    showFirstError();
  } else if (allPlaced && !result.errors().isNone()) {
    // The service refused without a word for the form or its inputs; a fault has been told of already.
    const auto message = result.firstError();
    showErrorAlert("Error", message.empty() ? "Service error" : message);
  }
  // When nothing is marked and a message found no row, no alert was shown above, and only this
  // result tells the caller.
  return allPlaced;
}

void Form::showFirstError() {
  for (auto* input : inputs()) {
    // Hidden inputs are passed over, since a tip needs a visible control to point at.
    if (input->errorString().empty() || !input->isShowing()) continue;
    return ui::Stage::current().toolTips().pin(markedControl(*input));
  }
}

void Form::clearErrors() {
  for (auto* input : inputs()) input->setErrorString({});
}

void Form::clear() {
  for (auto* input : inputs()) {
    // Only rows are emptied; a combo box keeps its selection and just loses its mark.
    if (auto* row = dynamic_cast<FormItem*>(input)) row->setText({});
  }
  clearErrors();
}

// Looked up anew on each call, so the form holds no pointer to a row that has since been removed.
std::vector<FormItem*> Form::extraRows() const {
  return extraFields_ ? ViewHelper::formItemsOf(*extraFields_) : std::vector<FormItem*>();
}

std::vector<ui::Component*> Form::inputs() const {
  std::vector<ui::Component*> all;
  for (const auto& field : fields_) all.push_back(&field.input_);
  for (auto* row : extraRows()) all.push_back(row);
  return all;
}

}  // namespace qv
