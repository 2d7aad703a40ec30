/*
 * Turns a wrapping text into a button that picks its style name by its state. The setters for the
 * state and for the style names all end in changeStyle, which chooses the name and refreshes the
 * glow.
 */
#include "client/view/custcomps/ButtonMultiLine.h"

#include "client/view/iscroller/IPhoneScrollerManager.h"

namespace qv {

ButtonMultiLine::ButtonMultiLine(const ui::TextSource& text, const std::string& styleName) : ui::Text(text) {
  IPhoneScrollerManager::addIgnoreClass<ButtonMultiLine>();
  setStyleType("ButtonMultiLine");
  setHitMode(ui::HitMode::Whole);
  if (!styleName.empty()) styleNameUp_ = styleNameDown_ = styleName;
  changeStyle();
  onClick([this] { setSelected(true); });
}

void ButtonMultiLine::setSelected(bool selected) {
  // Clicking a selected button again raises nothing, and neither does deselecting it.
  if (selected && !this->selected()) raise(ButtonMultiLineEvent::ITEM_SELECTED);
  setState(ui::Selected, selected);
  changeStyle();
}

void ButtonMultiLine::setEnabled(bool enabled) {
  ui::Text::setEnabled(enabled);
  changeStyle();
}

void ButtonMultiLine::setStyleName(std::string names) {
  styleNameUp_ = styleNameDown_ = std::move(names);
  changeStyle();
}

void ButtonMultiLine::setStyleNameUp(std::string names) {
  styleNameUp_ = std::move(names);
  changeStyle();
}

void ButtonMultiLine::setStyleNameDown(std::string names) {
  styleNameDown_ = std::move(names);
  changeStyle();
}

void ButtonMultiLine::setEffectBrightness(double factor) {
  // Starts from the current filters, so that the other settings survive.
  Filters brightened = filters();
  brightened.brightness = factor;
  setFilters(brightened);
}

void ButtonMultiLine::changeStyle() {
  // Disabled outranks selected. The base method is called by name, because this class's own
  // setStyleName would overwrite both looks and call changeStyle again without end.
  ui::Text::setStyleName(!enabled() ? "btnMenuDisabled" : selected() ? styleNameDown_ : styleNameUp_);
  glow_.update();
}

}  // namespace qv
