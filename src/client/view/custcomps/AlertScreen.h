#pragma once

#include "client/view/Alerts.h"
#include "client/view/custcomps/ModalPopup.h"

namespace qv {

/// A message box: a title, a plain text and a row of buttons. Made by `showAlert`, and used once.
class AlertScreen : public ModalPopup {
public:
  AlertScreen();

  /// Fills the alert and makes it visible. The last button is the default one; Escape stands for Cancel, for No, or
  /// for the only button.
  void show(const std::string& title, const std::string& text, const std::vector<std::string>& labels,
            Alert::CloseHandler callback);

  std::string text() const { return text_->text(); }

private:
  void hide(Alert::Code detail);

  ui::Label* text_;
  ui::Box* btns_;
  Alert::CloseHandler func_;
};

}  // namespace qv
