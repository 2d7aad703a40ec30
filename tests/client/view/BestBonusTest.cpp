/*
 * Checks how ChangeBonusHelper picks one bonus for a loyalty program, how it gathers that
 * program's offers by category, and how days and prices are written out. A single JSON result,
 * made by resultOf and wrapped by helperFor, feeds the first two tests, so an edit to one of its
 * programs can shift expectations in both. The fixture fixes the time zone because days are
 * formatted in local time.
 */
#include <cstdlib>
#include <ctime>

#include "client/messages/MessageStore.h"
#include "client/view/calculator/ChangeBonusHelper.h"
#include "client/view/calculator/TripTexts.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

/// Program 1 has a bonus of every kind, and each further program one kind fewer. 6 to 8 have faulty ones.
ResultData resultOf(const char* type) {
  // Ids are plain numbers in the entries but carry an underscore as map keys, so bonus 10 is
  // described under '_10'. The first flight group is empty on purpose: a case can ask for a group
  // without awards.
  const Value record = json(R"({
    'flightGroups': [{'awards': {}}, {'awards': {'_12': [
      {'lpID': 1, 'airlineBonusesAward': [{'bonusID': 10, 'bonusAward': 100}, {'bonusID': 11, 'bonusAward': 900}]},
      {'lpID': 2, 'airlineBonusesAward': []}]}}],
    'awards': [{'lpID': 2, 'bonusAward': {'hotelID': 5, 'bonusID': 20, 'bonusAward': 200}},
               {'lpID': 3, 'bonusAward': {'hotelID': 5, 'bonusID': 20, 'bonusAward': 0}}, {'lpID': 4}],
    'hotelOffers': {'_1': [{'hotelID': 6, 'bonusID': 30}], '_2': [{'hotelID': 6, 'bonusID': 30, 'bonusAward': 300}],
                    '_3': [{'hotelID': 6, 'bonusID': 30}], '_4': []},
    'carRentOffers': {'_3': [{'carRentID': 7, 'bonusID': 40}], '_4': [{'carRentID': 7, 'bonusID': 40}],
                      '_6': [{'carRentID': 7, 'bonusID': 99}, {'carRentID': 7, 'bonusID': 40}],
                      '_7': [{'carRentID': 7, 'bonusID': 60}], '_8': [{'carRentID': 99, 'bonusID': 40}]},
    'creditCardOffers': {'_4': [{'creditCardID': 8, 'bonusID': 50}], '_6': [{'creditCardID': 8, 'bonusID': 50}],
                         '_5': [{'creditCardID': 8, 'bonusID': 50, 'bonusAward': 500}]},
    'dictionary': {
      'lps': {'_2': {'lpType': 'miles'}, '_5': {'lpName': 'Perks', 'lpLogo': 'perks.svg', 'lpType': 'points'}},
      'airlines': {'_4': {'airlineName': 'Air'}},
      'hotels': {'_5': {'hotelName': 'Booked'}, '_6': {'hotelName': 'Inn'}},
      'carRentals': {'_7': {'carRentName': 'Cars'}},
      'creditCards': {'_8': {'creditCardName': 'Card', 'creditCardLogo': 'card.svg'}},
      'bonuses': {'_10': {'bonusDesc': 'fly'}, '_11': {'bonusDesc': 'fly more'}, '_20': {'bonusDesc': 'stay'},
                  '_30': {'bonusDesc': 'sleep'}, '_40': {'bonusDesc': 'drive'}, '_60': 'a plain text',
                  '_50': {'bonusDesc': 'pay', 'bonusReType': 'elite', 'bonusFullUrl': 'https://card.test',
                          'bonusBookingPeriodTo': 1298980800}}}})");
  // Set apart from the literal so that the same data serves as a flight and as a hotel result. The
  // type decides whether the booked hotel's award counts.
  record.set("resultType", type);
  return ResultData{record};
}

ChangeBonusHelper helperFor(const char* type, const char* program, std::size_t group = 1, const char* ticket = "_12") {
  return {resultOf(type), group, {.lpId = program, .ticketId = ticket, .airlineId = "_4", .hotelID = "_5"}};
}

/// Keeps the device in one time zone for the length of a test.
class BestBonus : public ServiceTest {
protected:
  // The old value is copied into a string before setenv, which may invalidate the pointer that
  // getenv returned.
  BestBonus() {
    if (const char* zone = std::getenv("TZ")) zone_ = zone;
    // In this POSIX notation a positive offset lies west of Greenwich, so local time is UTC minus
    // 8 hours.
    setenv("TZ", "WST+8", 1);
    tzset();
  }
  ~BestBonus() override {
    zone_ ? setenv("TZ", zone_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

private:
  std::optional<std::string> zone_;
};

// The first entry found decides, even if it proves faulty. For program 6 that is car bonus 99,
// which the dictionary lacks, so the result is empty although a good car bonus and a card follow.
// A missing partner costs just the name, as in ": drive" for program 8.
TEST_F(BestBonus, IsTheFirstOfTheFirstKind) {
  const struct {
    ChangeBonusHelper helper;
    const char* expected;
    const char* why;
  } cases[] = {
      {helperFor("flight", "_1"), "Air: fly", "the first, though the second is larger"},
      {helperFor("flight", "_1", 1, "_13"), "Inn: sleep", "the airline's is for another ticket class"},
      {helperFor("flight", "_1", 0), "Inn: sleep", "and for another group"},
      {helperFor("flight", "_1", 9), "Inn: sleep", "no such group"},
      {helperFor("hotel", "_2"), "Booked: stay", "the booked hotel goes before the offers"},
      {helperFor("flight", "_2"), "Inn: sleep", "a flight has no booked hotel"},
      {helperFor("hotel", "_3"), "Inn: sleep", "an award of 0 is none, and hotels go before cars"},
      {helperFor("hotel", "_4"), "Cars: drive", "cars go before cards"},
      {helperFor("flight", "_5"), "Card: pay", "cards come last"},
      {helperFor("flight", "_6"), "", "the dictionary lacks the bonus"},
      {helperFor("flight", "_7"), "", "the bonus is a text"},
      {helperFor("flight", "_8"), ": drive", "the dictionary lacks the partner"},
      {helperFor("flight", "-1"), "", "no program"},
      {{ResultData(), 0, {.lpId = "_1"}}, "", "no result"},
  };
  for (auto [helper, expected, why] : cases) {
    const auto best = helper.bestBonus();
    EXPECT_EQ(best ? best->partner.name() + ": " + best->bonus.description() : "", expected) << why;
  }
}

TEST_F(BestBonus, TheOffersOfAProgramAreGatheredByCategory) {
  MessageStore::UPTO_RULE = "up to";
  // The whole record is compared, so categories without offers must still be present with empty
  // lists. The unit "pts" follows from the program's lpType "points".
  EXPECT_TRUE(deeplyEqual(helperFor("flight", "_5").partnerOffers("Credit Card").record, json(R"({
    'prName': 'Perks', 'prLogo': 'perks.svg', 'type': 'Credit Card',
    'Airline': {'bonus': []}, 'Car Rental': {'bonus': []}, 'Hotel': {'bonus': []},
    'Credit Card': {
      'bonus': [{'desc': 'pay', 'award': 'elite', 'awardNumber': 500, 'booking_till': '03/01/2011', 'travel_till': '',
                 'url': 'https://card.test', 'image': 'card.svg', 'name': 'Card', 'id': 50}],
      'bestOffer': {'bonusRule': 'up to', 'award': 'elite', 'bonusAward': 500, 'unit': 'pts'}}})")));

  // The booked hotel goes last here, the reverse of bestBonus(). The best offer is the 300 of
  // hotel 6, while bestBonus() names the booked hotel with its 200.
  const auto hotels = helperFor("hotel", "_2").partnerOffers("Hotel").category("Hotel");
  ASSERT_EQ(hotels.bonuses().size(), 2u);
  EXPECT_EQ(hotels.bonuses()[0].partnerId(), Value(6));
  EXPECT_EQ(hotels.bonuses()[1].partnerId(), Value(5)) << "the booked hotel comes last";
  EXPECT_EQ(hotels.bestOffer().record["bonusAward"], Value(300));
  EXPECT_EQ(hotels.bestOffer().record["unit"], Value("mi"));

  EXPECT_EQ(helperFor("flight", "_1").partnerOffers("").category("Airline").bonuses().size(), 2u);
  // Of this program's two car offers, the one whose bonus the dictionary lacks is left out, where
  // bestBonus() gave no result at all.
  EXPECT_EQ(helperFor("flight", "_6").partnerOffers("").category("Car Rental").bonuses().size(), 1u);
}

TEST_F(BestBonus, DaysAreLocalAndPricesGrouped) {
  // 1298980800 is noon UTC on 1 March 2011, or 04:00 in the fixture's zone. 1298941200 is 01:00
  // UTC on that day, which is still 17:00 on 28 February there. Seconds may come as text; null,
  // words and numbers beyond the calendar give an empty string.
  const std::pair<Value, const char*> days[] = {{1298980800, "01 Mar"}, {"1298980800", "01 Mar"},
                                                {1298941200, "28 Feb"}, {nullptr, ""},
                                                {"soon", ""},           {1e300, ""}};
  for (const auto& [seconds, expected] : days) EXPECT_EQ(formatShortDate(seconds), expected);

  const auto ticket = [](const char* text) {
    return TicketData(ResultData{Value::record({{"ticketData", json(text)}})});
  };
  EXPECT_EQ(formatTicketPrice(ticket("{'currencyPref': '€', 'price': '1234.5'}")), "€1,234.50");
  // Without a price no lone currency sign appears. Ticket prices are filled up to two decimals,
  // whereas a stay's cost keeps those it came with.
  EXPECT_EQ(formatTicketPrice(ticket("{'currencyPref': '€'}")), "");
  EXPECT_EQ(formatStayCost(ticket("{'currency': '$', 'cost': '1234.5678'}")), "$1,234.5678");
}

}  // namespace
}  // namespace qv::test
