#pragma once

#include "ui/Box.h"
#include "ui/Label.h"

namespace qv {

/// A backdrop over the whole application, with a panel in its centre. Nothing beneath takes the pointer, and the focus
/// stays inside, starting on the default button. Show one with `showPopup(ui::make<T>())`.
class ModalPopup : public ui::VBox {
public:
  explicit ModalPopup(std::string panelStyle = "dialogPanel");

  /// A column. What is added to it comes below the title.
  ui::Box& panel() { return panel_; }

  std::string title() const { return title_.text(); }
  /// The empty text leaves the title out.
  void setTitle(const ui::TextSource& title);

  /// The button that Escape clicks.
  void setCancelButton(ui::Component* button) { cancelButton_ = button; }
  /// Has the root view remove the pop-up, and so destroy it.
  void close();

private:
  ui::Box& panel_;
  ui::Label& title_;
  Subscription titleBinding_;
  Weak<ui::Component> cancelButton_;
};

}  // namespace qv
