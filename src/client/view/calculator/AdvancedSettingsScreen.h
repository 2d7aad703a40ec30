#pragma once

#include <optional>

#include "client/controller/PendingRequest.h"
#include "client/view/calculator/RankingSettings.h"
#include "client/view/custcomps/ModalPopup.h"
#include "ui/Button.h"

namespace qv {

/// The pop-up in which the user says how programs are to be ranked. A user's settings are the service's, a visitor's
/// those of the settings store.
class AdvancedSettingsScreen : public ModalPopup {
public:
  AdvancedSettingsScreen();

  /// Loads the settings. The pop-up is invisible until it has them.
  void canShow();

protected:
  void createChildren() override;

private:
  /// Two radio buttons, of which one is selected.
  struct Choice {
    void create(ui::Box& row, const char* firstLabel, const char* secondLabel);
    void select(bool isFirst) { (isFirst ? first : second)->setSelected(true); }

    ui::RadioButtonGroup group;
    ui::RadioButton* first = nullptr;
    ui::RadioButton* second = nullptr;
  };

  void onGetAdvancedSettingsResult(const RequestResult& result);
  void applySettings(const RankingSettings& settings);
  void show(const RankingSettings& settings);
  RankingSettings chosen() const;
  void onContinue();

  Choice rbgByTotal_;
  Choice rbgByAwards_;
  ui::CheckBox* cbAwardGoal_ = nullptr;
  /// What is shown in place of settings that could not be loaded. Left as it is, it must not overwrite them.
  std::optional<RankingSettings> standIn_;
  PendingRequest load_;
};

}  // namespace qv
