#pragma once

#include "client/view/lprogram/AccountForm.h"

namespace qv {

/// Starts tracking one more account. Each showing begins empty, or with the program that the model's
/// `lAvailSelectedProgramId` names. Raises PROGRAM_ADDED.
class AddProgramView : public AccountForm {
public:
  AddProgramView();

private:
  /// A program that can be added.
  struct Choice {
    Value id;
    Value extraFields;  ///< Their descriptors.
    std::string loginPage;
    std::string tags;
    bool isOutOfOrder = false;
  };

  void onShow();
  /// Offers the model's programs, with none of them chosen.
  void fillChooser();
  void onProgramsArrived(const std::string& preselectedId);
  void onProgramChosen();
  /// One without an id while nothing is chosen.
  Choice chosen() const;

  void confirm() override;
  std::string privacyUrl() const override;
  void onUnknownFieldRefused() override;

  ui::ComboBox& txtProgramName_;
  ui::Component& lnkProgramUrl_;
  std::vector<Choice> choices_;  ///< What the chooser lists; the model's lists may change under it.
  PendingRequest availablePrograms_;
};

}  // namespace qv
