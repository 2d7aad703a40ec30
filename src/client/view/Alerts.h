#pragma once

#include <functional>
#include <string>
#include <vector>

// The message boxes: all that the layers below the views know of the alert dialog.

namespace qv {

namespace ui {
class Component;
}

/// The standard captions of an alert's buttons, and the close codes that tell which was clicked.
struct Alert {
  static constexpr char YES_LABEL[] = "Yes";
  static constexpr char NO_LABEL[] = "No";
  static constexpr char OK_LABEL[] = "OK";
  static constexpr char CANCEL_LABEL[] = "Cancel";

  enum Code {
    YES = 1,
    NO = 2,
    OK = 4,
    CANCEL = 8,
    OTHER = 16,  ///< A caption that is none of the standard ones.
  };

  using CloseHandler = std::function<void(Code detail)>;
};

/// Shows plain text over the current screen, with one button per label, or OK alone; the last is the default button.
/// Returns the alert, or null when no root view is there to show it.
ui::Component* showAlert(const std::string& title, const std::string& text, const std::vector<std::string>& labels = {},
                         Alert::CloseHandler closeHandler = nullptr);

/// As showAlert, but dropped while another error alert is up, so that a burst of failures shows one box.
void showErrorAlert(const std::string& title, const std::string& text, const std::vector<std::string>& labels = {},
                    Alert::CloseHandler closeHandler = nullptr);

}  // namespace qv
