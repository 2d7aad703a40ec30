#pragma once

#include "client/view/lprogram/AccountForm.h"

namespace qv {

class SmartImage;
struct Program;

/// Changes the login, the password and the extra fields of the model's `programToEdit`. Raises OK_ACTION.
class EditProgramView : public AccountForm {
public:
  EditProgramView();

private:
  void setProgram(const UserLPInfo* account);
  void fillData(const Program& program);

  void confirm() override;
  std::string privacyUrl() const override;

  SmartImage& programLogo_;
  ui::Label& programName_;
};

}  // namespace qv
