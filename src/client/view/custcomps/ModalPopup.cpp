/*
 * Centres a panel on a backdrop that fills its parent, and takes the role of a modal dialog. The
 * title, hidden while it has no text, also names the dialog, and Escape presses the cancel button
 * if one is set.
 */
#include "client/view/custcomps/ModalPopup.h"

#include "client/controller/Popups.h"
#include "ui/Stage.h"

namespace qv {

using ui::Align;
using ui::FILL;

ModalPopup::ModalPopup(std::string panelStyle)
    : panel_(add<ui::VBox>({.style = std::move(panelStyle)})),
      title_(panel_.add<ui::Text>({.style = "dialogTitle", .width = FILL, .present = false})) {
  set({.style = "alphaBackgroundStyle",
       .width = FILL,
       .height = FILL,
       .align = Align::Center,
       .valign = Align::Center});
  setHitMode(ui::HitMode::Area);
  setRole(Role::Dialog);
  makeModal();

  // A tip of the screen beneath would lie over the panel.
  on(ui::UiEvent::ADDED_TO_STAGE, [] { ui::Stage::current().toolTips().dismiss(); });
  on(ui::KeyEvent::DOWN, [this](ui::KeyEvent& event) {
    if (event.key != Key::Escape || !cancelButton_) return;
    ui::consume(event);
    // Goes through the button, so that Escape has the same effect as a click on it.
    cancelButton_->click();
  });
}

void ModalPopup::setTitle(const ui::TextSource& title) {
  titleBinding_ = title.bind([this](const std::string& text) {
    title_.setText(text);
    title_.setPresent(!text.empty());
    setAccessibleName(text);
  });
}

void ModalPopup::close() {
  // The pop-up may be destroyed by this call, so touch no member afterwards.
  removePopup(*this);
}

}  // namespace qv
