/*
 * Checks how offer records from the service are read when fields are missing, null, empty or
 * differently named. The records are written as JSON text, wrapped in the offer types, and
 * compared through their accessors.
 */
#include "client/objects/Offers.h"

#include "support/Printers.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

TEST(Offers, ACategoryNeedsAListOfBonusesAndOneOfferOfEitherKind) {
  // A regular offer counts only if a bonus list is present, even an empty one, whereas a bonus
  // offer is enough by itself.
  const std::pair<const char*, bool> cases[] = {
      {"null", true},
      {"{'bonus': [], 'regular': []}", true},
      {"{'bonus': [], 'regular': null}", true},
      {"{'bonus': [], 'regular': {'name': 'no list'}}", true},
      {"{'regular': [{}]}", true},
      {"{'bonus': [], 'regular': [{}]}", false},
      {"{'bonus': [{}]}", false},
  };
  for (const auto& [text, empty] : cases) EXPECT_EQ(CategoryOffers{json(text)}.isEmpty(), empty) << text;
}

// The first usable name wins; null and empty text are passed over, but 0 is a value. `BonusOffer`
// tries 'bonusId' and then 'id', and `FoundOffer` goes on to 'bonus_id'. For the amount,
// `BonusOffer` prefers 'awardNumber' to 'bonusAward', while `FoundOffer` ignores 'awardNumber'.
TEST(Offers, TheIdAndTheAmountGoBySeveralNames) {
  const struct {
    const char *record, *id, *amount, *foundId, *foundAmount;
  } cases[] = {
      {"{'bonusId': 0, 'id': 77, 'awardNumber': 0, 'bonusAward': 2500}", "0", "0", "0", "2500"},
      {"{'bonusId': null, 'id': 77, 'bonus_id': 9, 'awardNumber': '', 'bonusAward': 2500}", "77", "2500", "77", "2500"},
      {"{'id': null, 'bonus_id': 9, 'awardNumber': 12}", "", "12", "9", ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.record);
    const Value record = json(expected.record);
    EXPECT_EQ(BonusOffer{record}.id().text(), expected.id);
    EXPECT_EQ(BonusOffer{record}.amount().text(), expected.amount);
    EXPECT_EQ(FoundOffer{record}.id().text(), expected.foundId);
    EXPECT_EQ(FoundOffer{record}.amount().text(), expected.foundAmount);
  }
}

TEST(Offers, AStoredSearchStandsInForAMissingPlace) {
  const auto search = OfferSearch::fromStored(json("{'searchparams': {'from': 'NYC', 'to': ''}}"));
  EXPECT_EQ(search.fromValue(), "NYC");
  // An empty place is treated as missing and reads as "XXX".
  EXPECT_EQ(search.toValue(), "XXX");
}

}  // namespace
}  // namespace qv::test
