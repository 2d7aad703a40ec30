#pragma once

#include "client/view/lprogram/ProgramOffersBase.h"

namespace qv {

class ProgramChooser;
class ProgramShortRenderer;

/// The offers for one account, which is its record, with a chooser that switches to those of any other program.
class PartnerOffersView : public ProgramOffersBase {
public:
  PartnerOffersView();

  void setDataProvider(Value account) override;
  void resetView() { setViewDefaults(); }

protected:
  void requestPartners() override;
  std::string labelOf(std::string_view type) const override;
  void setViewDefaults() override;

private:
  Program program() const { return Account{dataProvider()}.program(); }
  void onGetAllLPS(const RequestResult& result);

  ProgramShortRenderer& accountRow_;
  ProgramChooser& prChooser_;
  PendingRequest programsRequest_;
};

}  // namespace qv
