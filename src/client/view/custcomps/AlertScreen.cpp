/*
 * Builds a modal message box from a title, a text and button labels, and hands the caller a code
 * for the button pressed. showAlert puts the box up as a popup and then fills it; a click runs
 * hide, which reports the code and closes the box. showErrorAlert takes the same path, but lets
 * one error alert stand at a time through a gate kept in the Scope.
 */
#include "client/view/custcomps/AlertScreen.h"

#include "client/controller/Popups.h"
#include "client/view/custcomps/Button.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "core/Scope.h"
#include "core/Strings.h"

namespace qv {
namespace {

using ui::FILL;

// Captions without a code of their own all give OTHER, so a close handler cannot tell two such
// buttons apart.
Alert::Code codeOf(const std::string& label) {
  if (label == Alert::YES_LABEL) return Alert::YES;
  if (label == Alert::NO_LABEL) return Alert::NO;
  if (label == Alert::CANCEL_LABEL) return Alert::CANCEL;
  return label == Alert::OK_LABEL ? Alert::OK : Alert::OTHER;
}

/// The latest alert of showErrorAlert.
struct ErrorAlertGate {
  // The weak pointer reads null once the alert is destroyed; the parent test also opens the gate
  // for an alert that still exists but is off the screen.
  bool hasErrorAlert() const { return alert && alert->parent(); }

  Weak<ui::Component> alert;
};

}  // namespace

AlertScreen::AlertScreen() {
  setVisible(false);
  panel().set({.maxWidth = 290});

  auto& message = panel().add<ui::VBox>({.width = FILL, .minHeight = 45, .maxHeight = 300});
  enableDragScrolling(message);
  text_ = &message.add<ui::Text>({.style = "alertText", .minWidth = 160, .maxWidth = 230});
  btns_ = &panel().add<ui::HBox>({.width = FILL, .gap = 10, .align = ui::Align::Center});
}

void AlertScreen::show(const std::string& title, const std::string& text, const std::vector<std::string>& labels,
                       Alert::CloseHandler callback) {
  setTitle(title);
  text_->setText(text);
  func_ = std::move(callback);

  btns_->removeAllChildren();
  for (const auto& label : labels) {
    // A label of 11 characters gets a minimum width of 65, one of 12 gets 95.
    const double width = characterCount(label) < 12 ? 65 : 95;
    const Alert::Code code = codeOf(label);
    auto& button = btns_->add<Button>({.height = 20, .minWidth = width}, label, "buttonGreen");
    button.onClick([this, code] { hide(code); });
    setDefaultButton(&button);
    if (labels.size() == 1 || code == Alert::NO || code == Alert::CANCEL) setCancelButton(&button);
  }
  setVisible(true);
}

void AlertScreen::hide(Alert::Code detail) {
  setVisible(false);
  // The handler leaves func_ before it runs, so a second hide finds nothing to call. It runs while
  // the box is invisible but not yet closed.
  if (const auto callback = std::exchange(func_, nullptr)) callback(detail);
  close();
}

ui::Component* showAlert(const std::string& title, const std::string& text, const std::vector<std::string>& labels,
                         Alert::CloseHandler closeHandler) {
  auto* alert = showPopup(ui::make<AlertScreen>());
  // Without a popup the handler is dropped and never called.
  if (!alert) return nullptr;
  alert->show(title, text, labels.empty() ? std::vector<std::string>{Alert::OK_LABEL} : labels,
              std::move(closeHandler));
  return alert;
}

void showErrorAlert(const std::string& title, const std::string& text, const std::vector<std::string>& labels,
                    Alert::CloseHandler closeHandler) {
  auto& gate = Scope::get<ErrorAlertGate>();
  // While an earlier error alert stands, the new message is discarded and its handler is never
  // called.
  if (!gate.hasErrorAlert()) gate.alert = showAlert(title, text, labels, std::move(closeHandler));
}

}  // namespace qv
