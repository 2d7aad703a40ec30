#pragma once

#include "client/controller/PendingRequest.h"
#include "client/view/support/SectionForm.h"

namespace qv {

/// Where the service's alerts go: to this kind of client, by e-mail, or both. The settings live at the service.
class AlertSettings : public SectionForm {
public:
  static constexpr char TITLE[] = "Alert settings";

  /// The answer replaces whatever was not saved.
  void requestSettings();

protected:
  void createChildren() override;

private:
  void onSaveSettings();
  void forgetUser();

  CCheckBox* showAlerts_ = nullptr;
  CCheckBox* sendAlerts_ = nullptr;
  PendingRequest fetch_;
  PendingRequest save_;
};

}  // namespace qv
