#include "client/view/support/AlertSettings.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/properties/Properties.h"
#include "client/view/Alerts.h"

namespace qv {

using ui::FILL;

void AlertSettings::createChildren() {
  const std::string widgetDesc = Properties::WIDGET_ID() == Properties::STANDALONE_WIDGET ? "desktop" : "web";
  add<ui::Text>({.style = "loginSignLbl sectionIntro", .width = FILL},
                "Quorvane can alert you if your miles are going to expire, and if your online loyalty program has "
                "become locked for some reason");
  showAlerts_ = &add<CCheckBox>({.name = "showAlerts", .width = FILL}, "Show alerts in the " + widgetDesc + " app");
  sendAlerts_ = &add<CCheckBox>({.name = "sendAlerts", .width = FILL}, "Send alerts on e-mail");
  addSubmitButton("Save settings").onClick([this] { onSaveSettings(); });

  keep(QuorvaneModelLocator::getInstance().loginStatus.watch([this](int status) {
    if (status == ConfigConstants::LOGIN_STATUS_LOGGED_OUT) forgetUser();
  }));
}

void AlertSettings::requestSettings() {
  fetch_.send(QuorvaneEvent::GET_ALERT_SETTINGS, [this](const RequestResult& result) {
    if (result.isSuccessfull && !result.data.isNone()) {
      showAlerts_->setSelected(result.data["alerts_to_device"].truthy());
      sendAlerts_->setSelected(result.data["alerts_to_email"].truthy());
    } else {
      showAlert(TITLE, "Can't get alert settings");
    }
  });
}

void AlertSettings::onSaveSettings() {
  const auto settings = Value::record(
      {{"alertsToDevice", showAlerts_->selected() ? 1 : 0}, {"alertsToEmail", sendAlerts_->selected() ? 1 : 0}});
  save_.send(QuorvaneEvent::SET_ALERT_SETTINGS, settings, [](const RequestResult& result) {
    showAlert(TITLE, result.isSuccessfull ? "Alert settings where saved" : "Can't save alert settings");
  });
}

void AlertSettings::forgetUser() {
  fetch_.cancel();
  save_.cancel();
  showAlerts_->setSelected(false);
  sendAlerts_->setSelected(false);
}

}  // namespace qv
