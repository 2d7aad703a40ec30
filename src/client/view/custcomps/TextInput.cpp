/*
 * Lays a placeholder label into a text field and decides in one place whether it is seen. Focus
 * changes, commits, a new default text and the flag all lead there, so their order does not
 * matter.
 */
#include "client/view/custcomps/TextInput.h"

#include "client/view/custcomps/ErrorRim.h"

namespace qv {

TextInput::TextInput()
    : placeholder_(add<ui::Label>({.style = "placeholder", .width = ui::FILL, .verticalCenter = 0, .present = false})) {
  on(ui::FocusEvent::IN, [this] { handleShowDefaultFlag(); });
  on(ui::FocusEvent::OUT, [this] { handleShowDefaultFlag(); });
  on(ui::UiEvent::VALUE_COMMIT, [this] { handleShowDefaultFlag(); });
}

TextInput::TextInput(const ui::TextSource& defaultText) : TextInput() {
  setDefaultText(defaultText);
  setShowDefault(true);
}

void TextInput::setDefaultText(const ui::TextSource& text) {
  defaultTextBinding_ = text.bind([this](const std::string& current) {
    placeholder_.setText(current);
    setAccessibleName(current);
    handleShowDefaultFlag();
  });
}

void TextInput::setShowDefault(bool show) {
  showDefault_ = show;
  handleShowDefaultFlag();
}

void TextInput::handleShowDefaultFlag() {
  const bool focused = isIn(ui::Focused);
  // Writing the placeholder's words is one way of asking for it back.
  if (!focused && text() == defaultText()) setText({});
  // With the default "Name", leaving the field with "Name" in it empties it first, so this test
  // then finds no text and the label comes back.
  placeholder_.setVisible(showDefault_ && !focused && text().empty());
}

void TextInput::draw(Drawing& drawing) {
  drawErrorRim(*this, drawing);
}

}  // namespace qv
