/*
 * Lets the user choose a drink, type an amount and card data, and send them as one request.
 * createChildren builds the fields and ties checks to them, then updateWording and clear give them
 * their first wording and values, so both need the fields to exist. Choosing another drink renews
 * the wording and the amount. A purchase strips spaces, validates, and then sends; its result
 * either empties the form or leaves the fields as they are.
 */
#include "client/view/donation/DonationForm.h"

#include <cmath>
#include <ctime>

#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/Alerts.h"
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/ComboBox.h"
#include "client/view/donation/DonateEvent.h"
#include "client/view/support/SupportLinks.h"
#include "core/Ascii.h"
#include "core/Strings.h"
#include "platform/Platform.h"

namespace qv {

using namespace MessageStore;
using ui::Align;
using ui::FILL;

namespace {

/// Digits and at most one point: no sign, no exponent.
bool isDecimal(const std::string& text) {
  // Rules out "-1", "1e3" and "1,50" by their characters. An empty text and "1.2.3" get past that,
  // so for them the parse decides.
  return text.find_first_not_of("0123456789.") == std::string::npos && std::isfinite(parseNumber(text));
}

void removeWhiteSpaces(FormItem& row) {
  std::string text = row.text();
  // isAsciiSpace judges single bytes, so the wider spaces below, several bytes each in UTF-8, have
  // to be replaced as strings.
  std::erase_if(text, isAsciiSpace);
  // What a number that is pasted from a page or a statement may be grouped by.
  for (const char* space : {"\u00A0", "\u2009", "\u202F"}) text = replaceAll(text, space, "");
  row.setText(std::move(text));
}

Value expiryEntry(const std::string& label, const std::string& twoDigits) {
  return Value::record({{"label", label}, {"data", twoDigits}});
}

// Needs a chosen entry; onBuyClick calls this after validation, which requires one in both lists.
std::string digitsOf(const ComboBox& expiry) {
  return expiry.selectedItem()["data"].text();
}

Value availableMonths() {
  List months;
  for (const auto& month : QuorvaneModelLocator::getInstance().AvailMonth.get()) {
    months.push_back(expiryEntry(month.data, month.data));
  }
  return Value::list(std::move(months));
}

Value availableYears() {
  // The clock's milliseconds become seconds for gmtime, which gives the year in UTC and counts it
  // from 1900.
  const auto now = static_cast<std::time_t>(Platform::current().clock.now().milliseconds / 1000);
  const int thisYear = std::gmtime(&now)->tm_year + 1900;
  List years;
  // The current year is the first of the ten: 2030 gives 2030 to 2039, with "30" to "39" as the
  // data.
  for (int i = 0; i < DonationForm::YEARS_AFTER_CURRENT_FOR_CREDIT_CARD; ++i) {
    const std::string year = std::to_string(thisYear + i);
    years.push_back(expiryEntry(year, year.substr(2)));
  }
  return Value::list(std::move(years));
}

}  // namespace

DonationForm::DonationForm() : WorkArea(DF_HEADER) {}

void DonationForm::createChildren() {
  auto& mainArea = bottomItems();
  mainArea.setStyleName("screenBody");
  mainArea.setScrolling(ui::Scrolling::Vertical);
  createDrinkChoice(mainArea.add<ui::VBox>({.style = "card donationCard", .width = FILL}));

  auto& payment = mainArea.add<ui::VBox>({.style = "card donationCard", .width = FILL});
  createCardFields(payment);
  createAgreement(payment);

  auto& footer = mainArea.add<ui::HBox>({.style = "badgeRow", .width = FILL, .height = FILL, .minHeight = 24});
  addSeals(footer);
  footer.add<ui::Spacer>({.width = FILL});
  footer.add<ui::Image>(GraphicData::MandatoryImage);
  footer.add<ui::Label>({.style = "small muted"}, LF_LEGEND_MESSAGE);

  updateWording();
  clear();
  on(ui::UiEvent::HIDE, [this] { clear(); });
}

void DonationForm::createDrinkChoice(ui::Component& card) {
  card.add<ui::Label>({.style = "title", .width = FILL}, DF_BUY_VESK_SMTHNG);
  card.add<ui::Text>({.style = "loginSignTextArea", .width = FILL}, DF_DONATE_DESCRIPTION);
  auto& drinks = card.add<ui::HBox>({.width = FILL, .gap = 8});
  addDrink(drinks, "imageCoffee", DF_COFFEE, DEFAULT_COST_COFFEE).setSelected(true);
  rbBeer_ = &addDrink(drinks, "imageBeer", DF_BEER, DEFAULT_COST_BEER);
  // Listening starts after the coffee is selected: onDonateKindChange uses rbBeer_ and
  // txtMoneyAmount_, which are null until this method has set them.
  keep(kind_.addEventListener(ui::UiEvent::CHANGE, [this] { onDonateKindChange(); }));

  // Any character may be typed: dropping the comma of "1,50" would leave a hundred times as much.
  txtMoneyAmount_ = &card.add<FormItem>({.name = "txtMoneyAmount"}, "", FormItem::MANDATORY);
  // The first check is about the form of the amount, the second about its size: "0.30" passes the
  // one and fails the other.
  form_.field(*txtMoneyAmount_)
      .check([this] { return isDecimal(txtMoneyAmount_->text()); }, howMuchError_)
      .check([this] { return parseNumber(txtMoneyAmount_->text()) >= MINIMUM_AMOUNT; }, tooCheapError_);
}

ui::RadioButton& DonationForm::addDrink(ui::Component& row, const std::string& pictureStyle, const std::string& name,
                                        double cost) {
  auto& button = row.add<ui::RadioButton>({.width = FILL}, name + "\n$" + numberToText(cost), "drinkChoice");
  button.setName(name);
  button.add<ui::Image>({.style = pictureStyle});
  button.setGroup(&kind_);
  return button;
}

void DonationForm::createCardFields(ui::Component& card) {
  auto& head = card.add<ui::HBox>({.style = "badgeRow", .width = FILL});
  head.add<ui::Label>({.style = "heading", .width = FILL}, "Pay by card");
  for (const auto* badge :
       {&GraphicData::VisaImage, &GraphicData::MasterCardImage, &GraphicData::AmericanExpressImage}) {
    head.add<ui::Image>(*badge);
  }

  txtCardNumber_ = &card.add<FormItem>({.name = "txtCardNumber"}, PPV_CCN, FormItem::MANDATORY);
  txtSecurityCode_ = &card.add<FormItem>({.name = "txtSecurityCode"}, PPV_SC, FormItem::MANDATORY | FormItem::PASSWORD);

  auto& expiry = card.add<ui::HBox>({.width = FILL, .gap = 4, .valign = Align::Center});
  expiry.add<ui::Label>({.style = "loginSignLbl", .width = FILL}, PPV_EXP);
  expiry.add<ui::Image>(GraphicData::MandatoryImage);
  // The two lists and the gap of 4 between them are together as wide as the card number's field:
  // 150 gives 73 + 4 + 73.
  const double half = (txtCardNumber_->textFWidth() - 4) / 2;
  txtMonth_ = &expiry.add<ComboBox>({.name = "txtMonth", .width = half}, PPV_MONTH_LIST);
  txtYear_ = &expiry.add<ComboBox>({.name = "txtYear", .width = half}, PPV_YEAR_LIST);
  txtMonth_->setDataProvider(availableMonths(), "label");
  txtYear_->setDataProvider(availableYears(), "label");

  form_.field(*txtCardNumber_).required(PPV_EMPTY_CARD);
  form_.field(*txtSecurityCode_).required(PPV_EMPTY_SECURITY);
  form_.field(*txtMonth_).required(PPV_EMPTY_MONTH);
  form_.field(*txtYear_).required(PPV_EMPTY_YEAR);
}

void DonationForm::createAgreement(ui::Component& card) {
  auto& terms = card.add<ui::HBox>({.gap = 1, .valign = Align::Center});
  signTermsAgree_ = &terms.add<CCheckBox>(DF_DONATE_AGREEMENT);
  terms.add<CLinkButton>(LF_TERMS_LINK, "linkLabel").onClick([this] { raise(DonateEvent::SHOW_PRIVACY); });

  auto& last = card.add<ui::HBox>({.style = "buttonRow", .width = FILL});
  auto& btnBuy = last.add<Button>({.name = "btnBuy", .height = 25, .minWidth = 76}, DF_DONATE_BTN_LABEL, "buttonGreen");
  btnBuy.onClick([this] { onBuyClick(); });
  btnBuy.setEnabled(false);
  // This ties the purchase to the agreement, as onBuyClick does not look at the box. The button
  // may be captured by reference, since it and the box belong to the same card.
  signTermsAgree_->on(ui::UiEvent::VALUE_COMMIT, [this, &btnBuy] { btnBuy.setEnabled(signTermsAgree_->selected()); });
}

void DonationForm::clear() {
  form_.clear();
  txtMoneyAmount_->setText(numberToText(DEFAULT_COST_COFFEE));
  // No entry is selected at -1, so both lists have to be chosen from again.
  txtMonth_->setSelectedIndex(-1);
  txtYear_->setSelectedIndex(-1);
  signTermsAgree_->setSelected(false);
}

const std::string& DonationForm::drink() const {
  return rbBeer_->selected() ? DF_BEER : DF_COFFEE;
}

void DonationForm::updateWording() {
  txtMoneyAmount_->setLabel(drink() + " " + DF_COSTS_FIELD_LBL_ENDING.get());
  howMuchError_ = join({DF_HOW_MUCH, rbBeer_->selected() ? DF_GLASS_OF_BEER : DF_CUP_OF_COFFEE, DF_COSTS}, " ");
  tooCheapError_ = DF_TOO_CHEAP_ERROR.get() + drink();
}

void DonationForm::onDonateKindChange() {
  updateWording();
  // An error on show names the former drink, so it is set again from the new wording; a field
  // without one gets none.
  if (!txtMoneyAmount_->errorString().empty()) txtMoneyAmount_->setErrorString(howMuchError_);
  txtMoneyAmount_->setText(numberToText(rbBeer_->selected() ? DEFAULT_COST_BEER : DEFAULT_COST_COFFEE));
}

void DonationForm::onBuyClick() {
  // Any other request's failure takes the busy overlay away, and a card must not be charged twice.
  if (donate_.isPending()) return;
  // Stripping comes before the validation, so that a field of nothing but spaces counts as empty.
  // The amount is not stripped: isDecimal refuses a space in it.
  removeWhiteSpaces(*txtCardNumber_);
  removeWhiteSpaces(*txtSecurityCode_);
  if (!form_.validate()) return;
  // Month "05" and year 2027 go out as "05-27". The amount is sent as the text that was typed, not
  // as a number.
  const auto gift = Value::record({{"amount", txtMoneyAmount_->text()},
                                   {"cardNum", txtCardNumber_->text()},
                                   {"expDate", digitsOf(*txtMonth_) + "-" + digitsOf(*txtYear_)},
                                   {"cardCode", txtSecurityCode_->text()}});
  donate_.sendBusy(QuorvaneEvent::DONATE, gift, [this](const RequestResult& result) { onDonateResult(result); });
}

void DonationForm::onDonateResult(const RequestResult& result) {
  if (result.isSuccessfull) {
    // The drink stays selected through clear, so drink() can still name it in the thanks.
    clear();
    showAlert(DF_THANKS_HEADER, drink() + " " + DF_DONATION_ACCEPTED.get());
  } else if (!result.errors().isNone()) {  // Without errors, the request has told the user.
    const std::string message = result.firstError();
    showAlert("Error", message.empty() ? "Service error" : message);
  }
}

}  // namespace qv
