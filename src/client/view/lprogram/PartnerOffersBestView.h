#pragma once

#include "client/view/lprogram/ProgramOffersBase.h"

namespace qv {

class SmartImage;

/// The offers of one program, with one category open: the service's for the program that is its record, or those of a
/// calculator result. A click on the program's name raises ItemEvent::ITEM_CLICK.
class PartnerOffersBestView : public ProgramOffersBase {
public:
  PartnerOffersBestView();

  void setDataProvider(Value program) override;
  /// The category to open with the next offers, in place of the first.
  void setExpandType(std::string type) { pendingToExpandType_ = std::move(type); }
  /// Shows a set that names its own program, without asking the service. In calculator mode the user may select the
  /// bonuses that the trip has not earned already.
  void showBonuses(const PartnerOffers& offers, bool calculatorMode);

protected:
  void requestPartners() override;
  void fillView(const PartnerOffers& offers) override;
  bool isBonusInteractive(std::string_view type) const override;
  void setViewDefaults() override;

private:
  void fillProgram(const Program& program);

  SmartImage* logo_ = nullptr;
  ui::Label* programName_ = nullptr;
  // These two hold for one fill.
  std::string pendingToExpandType_;
  bool isCalculatorView_ = false;
};

}  // namespace qv
