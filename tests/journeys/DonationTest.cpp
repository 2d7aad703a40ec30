/*
 * Drives the donation form from the Support screen to the answer of the gift service, checking
 * marks, the values sent, the messages shown and the ways back. The fixture signs in and opens the
 * form before each test, and fillCard() makes the card part acceptable, so that a test can vary
 * one thing at a time. Replies are set or held on the backend before the buy button is clicked,
 * and the calls recorded there show what really went out.
 */
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/ComboBox.h"
#include "client/view/custcomps/FormItem.h"
#include "demo/service/Day.h"
#include "support/AppTest.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using namespace MessageStore;
using testing::ElementsAre;

constexpr char GIFT[] = "PartnerService.gift";

class Donation : public AppTest {
protected:
  Donation() {
    startSignedIn();
    user.click("Support");
    user.click(DF_BUY_VESK_SMTHNG);
  }

  /// A card that is good for years, and the agreement.
  void fillCard(std::string_view number = "4242 4242 4242 4242") {
    // The spaces in the number and the one before the security code are deliberate: the form has
    // to drop them before it sends the values.
    user.fill("txtCardNumber", number);
    user.fill("txtSecurityCode", " 123");
    user.click("txtMonth");
    user.click("03");
    user.click("txtYear");
    // Index 2 is the third year offered, two years after the current one if the list runs on year
    // by year, so the card doesn't expire as the clock moves on.
    user.click(user.find<ComboBox>("txtYear").items().at(2));
    user.click(DF_DONATE_AGREEMENT);
  }
};

TEST_F(Donation, ABeerIsPaidForAndTheCardForgotten) {
  user.screenshot("donation");
  const auto years = user.find<ComboBox>("txtYear").items();
  ASSERT_EQ(years.size(), 10u);
  EXPECT_EQ(years.front(), std::to_string(demo::Day::of(host.clock.now()).year()));
  EXPECT_TRUE(user.find<FormItem>("txtSecurityCode").displayAsPassword());
  EXPECT_FALSE(user.find<Button>("btnBuy").enabled());

  user.fill("txtMoneyAmount", "20");
  user.click(DF_BEER);
  fillCard("4242 4242\u00A04242 4242");
  user.screenshot("donation-filled");
  // Holding the answer keeps the request under way, so the busy state and a second click can be
  // tried before it ends.
  backend.hold(GIFT);
  user.click("btnBuy");
  EXPECT_TRUE(isBusy());
  // This takes the busy state away while the gift is still out. The next click on btnBuy must then
  // be stopped by the form itself, or the card would be charged twice; the single entry expected
  // from callsOf() proves that it is.
  QuorvaneEvent(QuorvaneEvent::RESET_PRELOADER).dispatch();  // As when some other request fails.
  user.click("btnBuy");
  backend.release(GIFT);
  EXPECT_TRUE(user.sees("Beer is on its way"));
  // Choosing beer has replaced the typed 20 with 4.99. The expiry date is sent as month and
  // two-digit year: substr(2) turns "2031" into "31", which gives "03-31".
  EXPECT_THAT(backend.callsOf(GIFT), ElementsAre(List{"4.99", "4242424242424242", "03-" + years[2].substr(2), "123"}));
  user.screenshot("donation-thanks");

  user.click("OK");
  EXPECT_FALSE(isBusy());
  // After the thanks the form is back at its starting amount, not at the price of the beer just
  // paid for.
  EXPECT_EQ(textOf("txtMoneyAmount"), "1.99");
  EXPECT_EQ(textOf("txtCardNumber") + textOf("txtSecurityCode"), "");
  EXPECT_TRUE(user.sees("Month") && user.sees("Year"));
  EXPECT_FALSE(user.find<Button>("btnBuy").enabled());
}

TEST_F(Donation, EveryMissingFieldIsMarkedAtOnce) {
  user.fill("txtMoneyAmount", "0.1");
  // A number made of spaces counts as empty and gets the same mark as a field left alone.
  user.fill("txtCardNumber", "   ");
  user.click(DF_DONATE_AGREEMENT);
  user.click("btnBuy");
  EXPECT_EQ(markOf("txtCardNumber"), PPV_EMPTY_CARD.get());
  EXPECT_EQ(markOf("txtSecurityCode"), PPV_EMPTY_SECURITY.get());
  EXPECT_EQ(markOf("txtMonth"), PPV_EMPTY_MONTH.get());
  EXPECT_EQ(markOf("txtYear"), PPV_EMPTY_YEAR.get());
  user.screenshot("donation-marks");

  user.click(DF_BEER);
  EXPECT_EQ(markOf("txtMoneyAmount"), "Please enter what a glass of beer costs.");
  EXPECT_EQ(backend.callsOf(GIFT).size(), 0u);
}

TEST_F(Donation, TheAmountIsADecimalNumberOfAtLeast49Cents) {
  constexpr char HOW_MUCH[] = "Please enter what a cup of coffee costs.";
  constexpr char TOO_CHEAP[] = "The minimum is $0.49 for Coffee";
  // An empty mark means that the amount is accepted and sent. Text that isn't a plain decimal
  // number, a sign or an exponent included, asks for the price; a number below 0.49 names the
  // minimum. The limit itself passes, and so does ".5" without a leading zero.
  const std::pair<const char*, std::string> cases[] = {
      {"", HOW_MUCH},   {"lots", HOW_MUCH},  {"1,50", HOW_MUCH},     {"1.2.3", HOW_MUCH},
      {".", HOW_MUCH},  {"1e3", HOW_MUCH},   {"Infinity", HOW_MUCH}, {"-5", HOW_MUCH},
      {"0", TOO_CHEAP}, {"0.48", TOO_CHEAP}, {"0.49", ""},           {".5", ""},
      {"12", ""},
  };
  // A refusal leaves the card in the form, so one fillCard() serves the whole loop. A success
  // would empty the form after the first accepted amount.
  backend.reply(GIFT, json("{'result': false}"));
  fillCard();
  for (const auto& [amount, mark] : cases) {
    // The backend's record grows from case to case, so the difference is compared and not the
    // total.
    const auto sent = backend.callsOf(GIFT).size();
    user.fill("txtMoneyAmount", amount);
    user.click("btnBuy");
    EXPECT_EQ(markOf("txtMoneyAmount"), mark) << amount;
    EXPECT_EQ(backend.callsOf(GIFT).size() - sent, mark.empty() ? 1u : 0u) << amount;
    // An accepted amount ends in the refusal's dialog, which has to be closed before the next case
    // can use the form.
    if (mark.empty()) user.click("OK");
  }
}

TEST_F(Donation, ARefusalIsToldOnceAndKeepsTheCard) {
  // The order of choice: the first entry of a plain list, then the form's errors, then those of a
  // field, and "Service error" when there is nothing to tell. A special_error brings its own text.
  const std::pair<const char*, const char*> cases[] = {
      {"{'result': false, 'errors': ['First', 'Second']}", "First"},
      {"{'result': false, 'errors': {'form': ['Declined'], 'fields': {'cardNum': 'Odd'}}}", "Declined"},
      {"{'result': false, 'errors': {'form': [], 'fields': {'cardNum': 'Odd number'}}}", "Odd number"},
      {"{'result': false, 'errors': {'form': [], 'fields': {}}}", "Service error"},
      {"{'special_error': {'system_error': 'Closed today'}}", "Closed today"},
  };
  fillCard();
  for (const auto& [answer, message] : cases) {
    backend.reply(GIFT, json(answer));
    user.click("btnBuy");
    EXPECT_TRUE(user.sees(message)) << answer;
    user.click("OK");
    EXPECT_TRUE(user.sees("4242424242424242")) << answer;
  }
}

TEST_F(Donation, TheTermsLeadBackToAnEmptyFormAndThatToWhereItWasOpened) {
  const struct {
    const char* menuItem;
    std::string entry;
    MainView::State origin;
  } roads[] = {
      {"Support", DF_BUY_VESK_SMTHNG, MainView::STATE_SUPPORT},
      {"Totals", QuorvaneModelLocator::DONATE_DATA, MainView::STATE_LPROGRAM},
      {"Bonus", QuorvaneModelLocator::DONATE_DATA, MainView::STATE_LPROGRAM_BEST},
  };
  for (const auto& [menuItem, entry, origin] : roads) {
    SCOPED_TRACE(menuItem);
    user.click(menuItem);
    user.scrollTo(entry);
    user.click(entry);
    EXPECT_EQ(selectedMenuItem(), menuItem);
    fillCard();

    // The terms belong to Support, so the menu moves there, and Back has to restore the item the
    // form was opened from. The card is gone by then, as the form empties itself when it is left.
    user.click(LF_TERMS_LINK);
    EXPECT_TRUE(user.sees("A donation is voluntary"));
    EXPECT_EQ(selectedMenuItem(), "Support");
    user.click("Back");
    EXPECT_EQ(selectedMenuItem(), menuItem);
    EXPECT_EQ(textOf("txtCardNumber") + textOf("txtSecurityCode"), "");

    user.click("Back");
    EXPECT_EQ(screen(), origin);
    EXPECT_EQ(selectedMenuItem(), menuItem);
    EXPECT_FALSE(user.sees("Back"));
  }
}

}  // namespace
}  // namespace qv::test
