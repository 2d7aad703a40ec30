/*
 * Shows an account alert either as a compact box or as a full message with buttons. Each view
 * keeps the alert last given to setData and sends it along in its events, so a listener learns
 * which alert was meant. The handlers read it at the moment of the click and need no renewal when
 * the data changes.
 */
#include "client/view/lprogram/ExpirationWarnings.h"

#include "client/view/custcomps/Button.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"

namespace qv {

using ui::FILL;

ShortExpirationWarning::ShortExpirationWarning() {
  setStyleName("warningBox shortWarning");
  setHitMode(ui::HitMode::Whole);
  // The member initializers have already added the texts, so this comes after them in the row.
  add<ui::Component>({.style = "expDetailsButton"});
  onClick([this] {
    WarningEvent event(WarningEvent::SELECT, alert_);
    dispatchBubbling(event);
  });
}

void ShortExpirationWarning::setData(AccountAlert alert) {
  alert_ = std::move(alert);
  title_.setText(alert_.title());
  description_.setText(alert_.description());
  description_.setPresent(!alert_.description().empty());
}

ExpExpirationWarning::ExpExpirationWarning() {
  setStyleName("extProgMainContainer");
  enableDragScrolling(*this);

  auto& buttons = add<ui::HBox>({.width = FILL});
  return_ = &buttons.add<Button>({.minWidth = 59}, "return", "buttonGreen");
  return_->onClick([this] { dispatchEvent(WarningEvent(WarningEvent::CANCEL, alert_)); });
  buttons.add<ui::Spacer>({.width = FILL});
  buttons.add<Button>("dissmiss alert", "buttonGreen").onClick([this] {
    dispatchEvent(WarningEvent(WarningEvent::SELECT, alert_));
  });

  auto& box = add<ui::VBox>({.style = "warningBox expandedWarning", .width = FILL});
  title_ = &box.add<ui::Text>({.style = "warningTitle"});
  message_ = &box.add<ui::Text>();
}

void ExpExpirationWarning::setData(AccountAlert alert) {
  alert_ = std::move(alert);
  title_->setText(alert_.title());
  message_->setText(alert_.message());
  // The view can be given one alert after another, and would otherwise open where the last one was
  // scrolled to.
  setVerticalScrollPosition(0);
}

}  // namespace qv
