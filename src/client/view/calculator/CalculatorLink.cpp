/*
 * Gives the calculator's links their hover colour and glow, and lets the settings link open its
 * pop-up. That link disables itself on a click, waits for one REMOVE_POPUP event and then enables
 * itself again.
 */
#include "client/view/calculator/CalculatorLink.h"

#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/model/GraphicData.h"
#include "client/view/mainview/ViewHelper.h"

namespace qv {

CalculatorLink::CalculatorLink(const ui::TextSource& label, std::string styleName)
    : CLinkButton(label, std::move(styleName)) {
  // A colour of 0 is passed on as an empty value, not as black.
  keep(GraphicData::OverColorBtn.bind([this](Rgb color) { setStyle("overColor", color ? Value(color) : Value()); }));
}

void CalculatorLink::setEnabled(bool enabled) {
  CLinkButton::setEnabled(enabled);
  glow_.update();
}

AdvancedSettingsLink::AdvancedSettingsLink() : CalculatorLink("Advanced Settings", "advancedSettingsLabel") {
  setName("advSettingsLink");
  onClick([this](ui::PointerEvent& click) { onShowAdvSettings(click.byKeyboard); });
}

void AdvancedSettingsLink::onShowAdvSettings(bool byKeyboard) {
  setEnabled(false);
  auto& bus = QuorvaneEventDispatcher::getInstance();
  // Listening starts before the pop-up is opened, so that its removal cannot be missed.
  popupRemoved_ = bus.addEventListener(QuorvaneEvent::REMOVE_POPUP, [this, byKeyboard] {
    popupRemoved_.cancel();
    setEnabled(true);
    if (byKeyboard) setFocus();  // It was lost when the link was disabled.
  });
  ViewHelper::showAdvancedSettings();
}

}  // namespace qv
