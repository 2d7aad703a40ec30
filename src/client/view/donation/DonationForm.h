#pragma once

#include <string>

#include "client/controller/PendingRequest.h"
#include "client/view/custcomps/Form.h"
#include "client/view/custcomps/WorkArea.h"
#include "ui/Button.h"

namespace qv {

class ComboBox;

/// Takes a small donation by card. The card's data live only in the fields and in the one request, and the form empties
/// itself after a success and whenever it is hidden. Raises DonateEvent::SHOW_PRIVACY.
class DonationForm : public WorkArea {
public:
  static constexpr int YEARS_AFTER_CURRENT_FOR_CREDIT_CARD = 10;
  static constexpr double DEFAULT_COST_COFFEE = 1.99;
  static constexpr double DEFAULT_COST_BEER = 4.99;
  static constexpr double MINIMUM_AMOUNT = 0.49;

  DonationForm();

  /// Back to the coffee's price, without a card or an agreement. The kind of drink stays.
  void clear();

protected:
  void createChildren() override;

private:
  void createDrinkChoice(ui::Component& card);
  ui::RadioButton& addDrink(ui::Component& row, const std::string& pictureStyle, const std::string& name, double cost);
  void createCardFields(ui::Component& card);
  void createAgreement(ui::Component& card);

  /// "Coffee" or "Beer".
  const std::string& drink() const;
  /// Names the chosen drink in the amount's caption and in its messages.
  void updateWording();

  void onDonateKindChange();
  void onBuyClick();
  void onDonateResult(const RequestResult& result);

  ui::RadioButtonGroup kind_;
  ui::RadioButton* rbBeer_ = nullptr;
  FormItem* txtMoneyAmount_ = nullptr;
  FormItem* txtCardNumber_ = nullptr;
  FormItem* txtSecurityCode_ = nullptr;
  ComboBox* txtMonth_ = nullptr;
  ComboBox* txtYear_ = nullptr;
  ui::CheckBox* signTermsAgree_ = nullptr;

  Observable<std::string> howMuchError_;
  Observable<std::string> tooCheapError_;
  Form form_;
  PendingRequest donate_;
};

}  // namespace qv
