/*
 * Puts a mark, a field and a veil over that field into one row. The veil is an overlay of the
 * field, absent until the content is disabled, and it takes its look from the row's own style
 * whenever that changes.
 */
#include "client/view/custcomps/TextInputMandatory.h"

#include "client/model/GraphicData.h"

namespace qv {

using ui::FILL;
using ui::UiEvent;

TextInputMandatory::TextInputMandatory()
    : mandatory_(add<ui::Image>({.style = "mandatoryImage"}, GraphicData::MandatoryImage)),
      input_(add<TextInput>({.style = "loginField", .width = 150})),
      blocker_(input_.addOverlay(
          ui::make<ui::Component>({.name = "blocker", .width = FILL, .height = FILL, .present = false}))) {
  setStyleType("TextInputMandatory");
  set({.gap = 4, .valign = ui::Align::Center});
  setMandatory(false);
  input_.on(UiEvent::CHANGE, [this] { raise(UiEvent::CHANGE); });
  input_.on(UiEvent::ENTER, [this] { raise(UiEvent::ENTER); });
}

void TextInputMandatory::setEnabledContent(bool enabled) {
  input_.setEnabled(enabled);
  blocker_.setPresent(!enabled);
}

void TextInputMandatory::styleChanged() {
  const Rgb background = style().color("backgroundColor").value_or(0xFFFFFF);
  // Without backgroundDisabledColor the veil has the row's background colour, and without that
  // white; at the default 0.6 the field still shows through.
  blocker_.setStyle("backgroundColor", style().color("backgroundDisabledColor").value_or(background));
  blocker_.setStyle("backgroundAlpha", style().number("disabledOverlayAlpha", 0.6));
  blocker_.setStyle("cornerRadius", input_.style()["cornerRadius"]);
}

}  // namespace qv
