#include "ui/TextInput.h"

#include "platform/Platform.h"

namespace qv::ui {
namespace {

constexpr double DEFAULT_WIDTH = 150;

bool isAllowed(char c, std::string_view allowed) {
  for (std::size_t i = 0; i < allowed.size(); ++i) {
    const bool isRange = i + 2 < allowed.size() && allowed[i + 1] == '-';
    if (isRange ? c >= allowed[i] && c <= allowed[i + 2] : c == allowed[i]) return true;
    if (isRange) i += 2;
  }
  return false;
}

}  // namespace

TextInput::TextInput() : field_(Platform::current().scene.makeField()) {
  setStyleType("TextInput");
  setRole(Role::TextField);
  setHitMode(HitMode::Whole);
  setFocusable(true);
  setCursor(Cursor{Cursor::Shape::Text});
  surface().insertChild(*field_, nullptr);

  field_->edited = [this](const std::string& text) { edited(text); };
  on(KeyEvent::DOWN, [this](KeyEvent& event) {
    if (event.key == Key::Enter) raise(UiEvent::ENTER);
  });
}

void TextInput::setText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  field_->setText(text_);
  raise(UiEvent::VALUE_COMMIT);
}

void TextInput::edited(const std::string& text) {
  std::string accepted = text;
  if (!restrict_.empty()) std::erase_if(accepted, [this](char c) { return !isAllowed(c, restrict_); });
  if (accepted != text) field_->setText(accepted);
  if (std::exchange(text_, accepted) == accepted) return;
  raise(UiEvent::VALUE_COMMIT);
  raise(UiEvent::CHANGE);
}

void TextInput::setDisplayAsPassword(bool masked) {
  options_.masked = masked;
  invalidateProperties();
}

void TextInput::commitProperties() {
  options_.format = style().text;
  field_->setOptions(options_);
}

double TextInput::measureWidth() {
  return DEFAULT_WIDTH;
}

double TextInput::measureHeight(double) {
  return style().text.lineHeight(style().text.size) + style().padding.vertical();
}

void TextInput::layoutChildren() {
  field_->setBounds(contentArea());
}

}  // namespace qv::ui
