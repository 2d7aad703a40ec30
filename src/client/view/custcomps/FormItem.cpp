/*
 * Joins a caption and a text field into one row and makes the field's events the row's own. An
 * edit clears the error text before CHANGE is raised, so an error set by a listener stays.
 */
#include "client/view/custcomps/FormItem.h"

namespace qv {

using ui::FILL;
using ui::UiEvent;

FormItem::FormItem(const ui::TextSource& label, unsigned options)
    : labelField_(add<ui::Text>({.style = "loginSignLbl", .width = FILL})),
      textField_(add<TextInputMandatory>({.name = "_textField"})) {
  set({.width = FILL, .valign = ui::Align::Center});
  setLabel(label);
  setMandatory(options & MANDATORY);
  setDisplayAsPassword(options & PASSWORD);

  textField_.on(ui::FocusEvent::IN, [this] { setErrorString({}); });
  textField_.on(UiEvent::ENTER, [this] { raise(UiEvent::ENTER); });
  textField_.on(UiEvent::CHANGE, [this] {
    setErrorString({});  // Enter can mark the very field that has the focus.
    raise(UiEvent::CHANGE);
  });
}

void FormItem::setLabel(const ui::TextSource& label) {
  labelBinding_ = label.bind([this](const std::string& text) {
    // One binding feeds both the visible caption and the input's accessible name, so a change of
    // the text reaches both.
    labelField_.setText(text);
    input().setAccessibleName(text);
  });
}

void FormItem::setEnableChilds(bool enabled) {
  labelField_.setEnabled(enabled);
  textField_.setEnabledContent(enabled);
}

}  // namespace qv
