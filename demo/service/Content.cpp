// The fetched texts, and donations.

#include <cmath>

#include "core/Strings.h"
#include "demo/service/Call.h"

namespace qv::demo {
namespace {

// The refusal in gift quotes this amount as text, so both have to change together.
constexpr double SMALLEST_GIFT = 0.49;
constexpr std::string_view DECLINED_CARD = "4000000000000002";
constexpr std::string_view BROKEN_CARD = "4000000000000119";

/// Thirteen to nineteen digits, the last of them the Luhn check digit.
bool isCardNumber(std::string_view number) {
  // Spaces and dashes are refused as well, and the digit arithmetic below relies on this check.
  if (!isDigits(number) || number.size() < 13 || number.size() > 19) return false;
  int sum = 0;
  for (std::size_t place = 0; place < number.size(); ++place) {
    // Counts from the right and doubles every second digit, starting with the one beside the check
    // digit.
    const int digit = (number[number.size() - 1 - place] - '0') * (place % 2 == 1 ? 2 : 1);
    // Adds the digits of a doubled value: 7 becomes 14 and counts as 5. For 4000000000000002 the
    // last digit gives 2 and the leading 4 gives 8, so the sum is 10 and the number passes.
    sum += digit / 10 + digit % 10;
  }
  return sum % 10 == 0;
}

/// Whether "MM-YY" is this month or a later one.
bool isUnexpired(const std::string& expiry, Day today) {
  const auto parts = split(expiry, "-");
  if (parts.size() != 2 || !isDigits(parts[0]) || !isDigits(parts[1])) return false;
  const double month = parseNumber(parts[0]);
  const double year = 2000 + parseNumber(parts[1]);
  // Months are counted through the years so that one comparison is enough: "02-25" gives 2025 * 12
  // + 2 = 24302, which passes in February 2025 and fails in March, at 24303. The range check keeps
  // a month 13 from counting as the next January.
  return month >= 1 && month <= 12 && year * 12 + month >= today.year() * 12 + today.month();
}

/// Checks the card as a payment provider would, and then charges nothing and keeps nothing.
Value gift(Call& call) {
  const double amount = call.argument(0).number();
  const std::string card = call.text(1);
  const std::string code = call.text(3);
  // NaN is not smaller than anything, so the comparison alone would let it through.
  if (!std::isfinite(amount) || amount < SMALLEST_GIFT) return refusal("The amount must be at least 0.49.");
  if (!isCardNumber(card)) return refusal("This card number is not valid.");
  if (!isUnexpired(call.text(2), call.state.today())) return refusal("This card has expired.");
  if (!isDigits(code) || code.size() < 3 || code.size() > 4) return refusal("The security code has 3 or 4 digits.");
  // The two special cards are looked at last, so they too need a valid date and security code
  // before they give their own answers.
  if (card == DECLINED_CARD) return FormErrors().form("Your bank has declined the payment.").reply();
  if (card == BROKEN_CARD) return specialError("system_error", "Payments are unavailable at the moment.");

  // Visitors may give as well, but only a user gets a mail.
  if (const User* user = call.user()) {
    call.state.mail(*user, "Thank you", "Your gift of $" + numberToText(amount) + " was a test: nothing was charged.");
  }
  return success();
}

constexpr Method METHODS[] = {
    {"WidgetService.getCert", Access::Anyone, [](Call&) { return success(readText("certification"), "cert"); }},
    {"WidgetService.getHelp", Access::Anyone, [](Call&) { return success(readText("help"), "privacy"); }},
    {"WidgetService.getPrivacyStatement", Access::Anyone, [](Call&) { return success(readText("terms"), "privacy"); }},
    {"PartnerService.gift", Access::Anyone, gift},
};

}  // namespace

std::span<const Method> contentMethods() {
  return METHODS;
}

}  // namespace qv::demo
