#pragma once

#include "client/objects/Account.h"
#include "ui/Box.h"
#include "ui/Label.h"

namespace qv {

struct WarningEvent : ui::BubblingEvent {
  /// From a compact alert, bubbling: show it in full. From the expanded one: dismiss it.
  static constexpr EventType<WarningEvent> SELECT{"select"};
  static constexpr EventType<WarningEvent> CANCEL{"cancel"};

  WarningEvent(EventType<WarningEvent> type, AccountAlert about) : BubblingEvent(type), alert(std::move(about)) {}

  AccountAlert alert;
};

/// An alert of an account in brief, as one button.
class ShortExpirationWarning : public ui::HBox {
public:
  ShortExpirationWarning();

  void setData(AccountAlert alert);

private:
  ui::VBox& texts_ = add<ui::VBox>({.width = ui::FILL, .gap = 1});
  ui::Text& title_ = texts_.add<ui::Text>({.style = "warningTitle"});
  ui::Text& description_ = texts_.add<ui::Text>();
  AccountAlert alert_;
};

/// An alert's whole message, below the buttons that return from it and that dismiss it.
class ExpExpirationWarning : public ui::VBox {
public:
  ExpExpirationWarning();

  void setData(AccountAlert alert);
  void setFocus() override { return_->setFocus(); }

private:
  ui::Component* return_;
  ui::Text* title_;
  ui::Text* message_;
  AccountAlert alert_;
};

}  // namespace qv
