#include "ui/Button.h"

namespace qv::ui {

Button::Button(const TextSource& label, std::string styleName) : icon_(add<Image>()), caption_(add<Label>()) {
  setStyleType("Button");
  setStyleName(std::move(styleName));
  setButtonMode(true);
  setHitMode(HitMode::Whole);
  setLabel(label);
}

void Button::setLabel(const TextSource& label) {
  labelBinding_ = label.bind([this](const std::string& text) {
    caption_.setText(text);
    caption_.setPresent(!text.empty());
  });
}

void Button::styleChanged() {
  auto icon = style().picture("icon");
  icon_.setPresent(icon != nullptr);
  icon_.setPicture(std::move(icon));
}

LinkButton::LinkButton(const TextSource& label, std::string styleName) : Button(label, std::move(styleName)) {
  setStyleType("LinkButton");
  setRole(Role::Link);
}

ToggleButton::ToggleButton(const TextSource& label, std::string styleName) : Button(label, std::move(styleName)) {
  caption().setFlow(Label::Flow::Wrap);
  caption().setWidth(FILL);
  on(PointerEvent::CLICK, [this](PointerEvent& event) { clicked(event); });
}

void ToggleButton::setSelected(bool selected) {
  if (this->selected() == selected) return;
  setState(Selected, selected);
  raise(UiEvent::VALUE_COMMIT);
}

CheckBox::CheckBox(const TextSource& label, std::string styleName) : ToggleButton(label, std::move(styleName)) {
  setStyleType("CheckBox");
  setRole(Role::CheckBox);
}

void CheckBox::clicked(const PointerEvent&) {
  setSelected(!selected());
  raise(UiEvent::CHANGE);
}

RadioButton::RadioButton(const TextSource& label, std::string styleName) : ToggleButton(label, std::move(styleName)) {
  setStyleType("RadioButton");
  setRole(Role::Radio);
}

void RadioButton::setGroup(RadioButtonGroup* group) {
  leaveGroup();
  group_ = group;
  if (selected()) claimGroup();
}

void RadioButton::setSelected(bool selected) {
  selected ? claimGroup() : leaveGroup();
  ToggleButton::setSelected(selected);
}

void RadioButton::claimGroup() {
  if (!group_) return;
  auto* before = std::exchange(group_->selection_, this).get();
  if (before && before != this) before->RadioButton::setSelected(false);
}

void RadioButton::leaveGroup() {
  if (group_ && group_->selection_ == this) group_->selection_ = nullptr;
}

void RadioButton::clicked(const PointerEvent&) {
  if (selected()) return;
  setSelected(true);
  raise(UiEvent::CHANGE);
  if (group_) group_->raise(UiEvent::CHANGE);
}

}  // namespace qv::ui
