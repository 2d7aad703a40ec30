/*
 * Ties a drop-down to a list of records: the base class shows their labels, while the records stay
 * here under the same indexes for selectedItem to hand back. Opening and closing the list
 * registers and unregisters it for touch scrolling. A change clears the error mark, and a
 * committed value refreshes the label renderer, if there is one.
 */
#include "client/view/custcomps/ComboBox.h"

#include "client/model/GraphicData.h"
#include "client/view/custcomps/ErrorRim.h"
#include "client/view/iscroller/TouchListScrollerManager.h"

namespace qv {

using ui::UiEvent;

ComboBox::ComboBox(const ui::TextSource& prompt, std::string styleName) {
  setStyleName(std::move(styleName));
  setPrompt(prompt);
  keep(GraphicData::DropDownStyle.bind(
      [this](const std::string& name) { setStyle("dropdownStyleName", name.empty() ? Value() : Value(name)); }));
  on(OPEN, [this] { TouchListScrollerManager::registerList(*dropdown()); });
  on(CLOSE, [this] { TouchListScrollerManager::unregisterList(*dropdown()); });
  on(UiEvent::CHANGE, [this] { setErrorString({}); });
  on(UiEvent::VALUE_COMMIT, [this] { updateLabelRenderer(); });
}

void ComboBox::setDataProvider(const Value& list, std::string_view labelField) {
  dataProvider_ = list.items();
  std::vector<std::string> labels;
  for (const auto& item : dataProvider_) labels.push_back((labelField.empty() ? item : item[labelField]).text());
  setItems(std::move(labels));
}

Value ComboBox::selectedItem() const {
  if (selectedIndex() < 0) return {};
  const auto index = static_cast<std::size_t>(selectedIndex());
  // With no records, as after a plain setItems, index 2 gives the third text itself.
  return index < dataProvider_.size() ? dataProvider_[index] : Value(items()[index]);
}

void ComboBox::setLabelRenderer(std::unique_ptr<ui::Component> renderer, std::function<void(const Value&)> fill) {
  if (labelRenderer_) removeChild(*labelRenderer_);
  labelRenderer_ = &addChild(std::move(renderer), 0);
  labelRenderer_->setWidth(ui::FILL);
  fillLabelRenderer_ = std::move(fill);
  updateLabelRenderer();
}

void ComboBox::updateLabelRenderer() {
  if (!labelRenderer_) return;
  const bool hasSelection = selectedIndex() >= 0;
  // The plain text and the renderer take turns: one is present exactly when the other is not.
  textDisplay().setPresent(!hasSelection);
  labelRenderer_->setPresent(hasSelection);
  // Runs without a selection too, so the fill function must cope with an undefined value.
  fillLabelRenderer_(selectedItem());
}

void ComboBox::draw(Drawing& drawing) {
  drawErrorRim(*this, drawing);
}

}  // namespace qv
