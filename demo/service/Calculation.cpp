/*
 * Works out what a flight or a hotel stay would earn in each loyalty program, and builds the
 * answer as a tree of records. One Calculation serves one trip: ofFlight and ofStay first compute
 * the awards, which files the programs in the dictionary, and only then call result, which seeks
 * further offers for just those programs. An award must be credited in full before ranked sorts
 * it, as the order depends on its totals. The code counts on copies of a Value sharing one record,
 * so entries filed after the dictionary went into the answer still appear there.
 */
#include "demo/service/Calculation.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Strings.h"
#include "demo/service/Airports.h"
#include "demo/service/Call.h"
#include "demo/service/Offers.h"

namespace qv::demo {
namespace {

constexpr int DAYS_TO_DEPARTURE = 21;
constexpr int DAYS_AWAY = 7;
constexpr int STANDARD_CLASS = 2;    ///< Every airline sells it.
constexpr double LEAST_MILES = 500;  ///< What the shortest flight counts as.
constexpr double TIER_BONUS = 0.25;  ///< Added to the redeemable miles for each elite tier that the member holds.
constexpr double NEAR_A_GOAL = 0.9;  ///< From this part of an award's price on, the award counts as close.

/// How a result spells the partners of one category.
struct PartnerKeys {
  // Selects the bonuses in the catalog, and is also written out as the type of each filed bonus.
  const char* category;
  std::string prefix;  ///< Of "hotelID", "hotelName", "hotelOffers" and so on.
  const char* table;   ///< In the dictionary.
};

const PartnerKeys AIRLINES{AIRLINE, "airline", "airlines"};
const PartnerKeys HOTELS{HOTEL, "hotel", "hotels"};
const PartnerKeys CAR_RENTALS{CAR_RENTAL, "carRent", "carRentals"};
const PartnerKeys CREDIT_CARDS{CREDIT_CARD, "creditCard", "creditCards"};

/// One stretch of a flight, which becomes a flight group.
struct Leg {
  // The airline and the class that really serve this stretch, which may differ from those chosen
  // for the whole flight.
  Value airline;
  Value ticketClass;
  Value from;
  Value to;
  int times = 1;  ///< 2 when it is flown back as well.
};

/// The record under `key`, which is added when it is missing.
Value recordAt(const Value& parent, std::string_view key) {
  if (!parent.has(key)) parent.set(key, Value::record());
  // Callers change the record they get here and expect to see the change under the parent.
  return parent[key];
}

/// Adds to one kind of what an award earns.
void credit(const Value& award, std::string_view kind, double amount) {
  const Value earned = recordAt(award, "totalAwardWithBonuses");
  // Each amount is rounded before it is added, so 10.4 credited twice makes 20, not 21. In return,
  // the totals of a flight are exactly the sums of the whole figures shown for its legs.
  earned.set(kind, earned[kind].numberOr(0) + std::round(amount));
}

// Crediting zeros creates every kind of figure at once, so a reader finds a 0 and not a gap where
// nothing was earned.
Value emptyAward(const Value& programId) {
  const Value award = Value::record({{"lpID", programId}});
  credit(award, "mfs", 0);
  for (const char* kind : ELITE_KINDS) credit(award, kind, 0);
  return award;
}

// An elite bonus goes to the first kind in the program's list, the same one by which rankOf
// compares status. Any other bonus counts as redeemable miles.
void creditBonus(const Value& award, const Value& program, const Value& bonus) {
  credit(award, bonus["award"].text() == "elite" ? program["elite"].at(0).text() : "mfs", bonus["amount"].number());
}

/// Builds one result, and files every record that it refers to in its dictionary.
class Calculation {
public:
  Calculation(const State& state, const Traveller& traveller)
      : catalog_(state.catalog), today_(state.today()), traveller_(traveller) {
    // The tables exist from the start, so the client finds even those that stay empty, and
    // filePartner and fileOffer can add to them without a test.
    for (const char* table : {"airlines", "hotels", "carRentals", "creditCards", "lps", "bonuses"}) {
      recordAt(dictionary_, table);
    }
  }

  // Needs at least one airport, as the search data reads the first and the last. The segments are
  // listed in the order flown, and each group refers to its own by their index in that list.
  Value ofFlight(const Flight& flight) {
    const std::vector<Leg> legs = legsOf(flight);
    const Value segments = Value::list();
    const Value groups = Value::list();
    const Value totals = Value::record();
    double price = 0;
    for (const Leg& leg : legs) {
      const Value group = flightGroup(leg);
      group["segmentIDs"].push(segments.size());
      segments.push(segment(leg, false));
      groups.push(group);
      // A group holds awards for all classes the airline sells, but only those of the class flown
      // on this leg count towards the trip.
      addUp(totals, group["awards"][keyOf(ticketClassId(leg.airline, leg.ticketClass))]);
      // A leg of 1000 miles costs 59 + 85 = 144 at a fare of 1, and 288 when it is flown back as
      // well.
      price += (59 + 0.085 * distanceBetween(leg.from, leg.to)) * leg.ticketClass["fare"].number() * leg.times;
    }
    // The way back runs through the legs from last to first. For A-B-C the segments are 0 A-B, 1
    // B-C, 2 C-B and 3 B-A, so the first group gets 0 and 3, the second 1 and 2. Price and awards
    // are not added again, because `times` has already doubled them.
    for (std::size_t index = legs.size(); flight.returns && index-- > 0;) {
      groups.at(index)["segmentIDs"].push(segments.size());
      segments.push(segment(legs[index], true));
    }

    // Only the order of the programs is passed on; the summed figures serve the ranking and are
    // then dropped.
    const Value best = listOf(ranked(totals.items()).items(), [](const Value& award) {
      return Value::record({{"lpID", award["lpID"]}});
    });
    const Value search = Value::record({{"airportFrom", flight.airports.front()["id"]},
                                        {"airportTo", flight.airports.back()["id"]},
                                        {"depatureDate", (today_ + DAYS_TO_DEPARTURE).seconds()},
                                        {"tripType", flight.returns ? "return" : "oneway"},
                                        {"ticketClass", flight.ticketClass["cabin"]},
                                        {"passengers", 1}});
    if (flight.returns) search.set("returnDate", (today_ + DAYS_TO_DEPARTURE + DAYS_AWAY).seconds());
    const Value ticket =
        Value::record({{"price", std::round(price)}, {"currencyPref", "$"}, {"segments", segments}, {"bestLps", best}});

    // Every airport where a leg ends counts as a destination, so stopovers bring hotel and car
    // offers too. Airline offers are left out here, as the airline's bonuses are already part of
    // the awards.
    const Value answer = result("flight", search, ticket, listOf(legs, [](const Leg& leg) { return leg.to["id"]; }),
                                {HOTELS, CAR_RENTALS, CREDIT_CARDS});
    answer.set("flightGroups", groups);
    return answer;
  }

  // The awards have to be complete before result is called: computing them files the programs for
  // which it looks up offers.
  Value ofStay(const Value& stay) {
    const Value hotel = byId(catalog_.companies, stay["hotel"]);
    filePartner(HOTELS, hotel);
    List awards;
    for (const auto& [id, perDollar] : hotel["perDollar"].entries()) {
      awards.push_back(stayAward(stay, fileProgram(id), perDollar.number()));
    }
    const Day checkIn = today_ + DAYS_TO_DEPARTURE;
    const Value search = Value::record({{"location", byId(catalog_.airports, stay["airport"])["city"]},
                                        {"checkIn", checkIn.seconds()},
                                        {"checkOut", (checkIn + stay["nights"].integer()).seconds()},
                                        {"persons", stay["persons"]}});
    // No hotel offers: a client shows one result item for each hotel of the dictionary.
    const Value answer = result("hotel", search, Value::record({{"currency", "$"}, {"cost", stay["cost"]}}),
                                Value::list({stay["airport"]}), {CAR_RENTALS, CREDIT_CARDS});
    answer.set("awards", ranked(std::move(awards)));
    return answer;
  }

private:
  Value result(const char* type, const Value& search, const Value& ticket, const Value& destinations,
               std::initializer_list<PartnerKeys> offered) {
    const Ranking& ranking = traveller_.ranking;
    search.set("ratingCalculation",
               Value::record(
                   {{"byTotal", ranking.byTotal}, {"byAwards", ranking.byAwards}, {"awardGoal", ranking.awardGoal}}));
    const Value answer = Value::record(
        {{"resultType", type}, {"searchData", search}, {"ticketData", ticket}, {"dictionary", dictionary_}});
    // All four categories get an empty record first, so the client finds each key even when the
    // trip offers nothing of that kind. The loop below then replaces those that apply.
    for (const PartnerKeys& keys : {AIRLINES, HOTELS, CAR_RENTALS, CREDIT_CARDS}) {
      recordAt(answer, keys.prefix + "Offers");
    }
    for (const PartnerKeys& keys : offered) answer.set(keys.prefix + "Offers", offers(keys, destinations.items()));
    return answer;
  }

  /// The chosen airline flies the first leg and those that start in its own region; a local airline flies the others.
  std::vector<Leg> legsOf(const Flight& flight) const {
    std::vector<Leg> legs;
    const List companies = catalog_.companies.items();
    for (std::size_t index = 1; index < flight.airports.size(); ++index) {
      Leg leg{flight.airline, flight.ticketClass, flight.airports[index - 1], flight.airports[index],
              flight.returns ? 2 : 1};
      const auto isLocal = [&](const Value& airline) { return airline["region"] == leg.from["region"]; };
      const auto local = std::ranges::find_if(companies, isLocal);
      // The chosen airline stays when no company of the region is found. This comes before the
      // test of the class, which must ask the airline that will really fly the leg.
      if (index > 1 && !isLocal(leg.airline) && local != companies.end()) leg.airline = *local;
      if (!includes(leg.airline["classes"], leg.ticketClass["id"])) {
        leg.ticketClass = byId(catalog_.ticketClasses, STANDARD_CLASS);
      }
      legs.push_back(leg);
    }
    return legs;
  }

  static Value segment(const Leg& leg, bool back) {
    // The same route always has the same number: even on the way out, odd on the way back.
    const int number = 100 + static_cast<int>(distanceBetween(leg.from, leg.to)) % 400 * 2 + int{back};
    return Value::record({{"direction", back ? "Return" : "Direct"},
                          {"airlineID", leg.airline["id"]},
                          {"flightNumber", std::to_string(number)},
                          {"flightClass", leg.ticketClass["cabin"]},
                          {"airportFrom", (back ? leg.to : leg.from)["id"]},
                          {"airportTo", (back ? leg.from : leg.to)["id"]}});
  }

  // Covers every class that the airline sells, not just the one flown, so the client can show
  // another class without asking again. The class names go to the airline's dictionary record, the
  // awards to the group, both under the same class key.
  Value flightGroup(const Leg& leg) {
    const Value classes = Value::record();
    const Value defaults = recordAt(classes, "defaults");
    const Value awards = Value::record();
    for (const Value& ticketClass : ticketClassesOf(catalog_, leg.airline)) {
      const int id = ticketClassId(leg.airline, ticketClass);
      const std::string cabin = toLower(ticketClass["cabin"].text());
      recordAt(classes, cabin).set(keyOf(id), Value::record({{"airlineclassName", ticketClass["name"]}}));
      // The first class listed for a cabin is its default, unless the leg is flown in another
      // class of that cabin.
      if (!defaults.has(cabin) || ticketClass == leg.ticketClass) defaults.set(cabin, id);
      awards.set(keyOf(id), flightAwards(leg, ticketClass));
    }
    const Value airline = filePartner(AIRLINES, leg.airline);
    airline.set("airlineCode", leg.airline["code"]);
    airline.set("ticketClasses", classes);
    return Value::record({{"airlineName", leg.airline["name"]}, {"segmentIDs", Value::list()}, {"awards", awards}});
  }

  /// An airline credits each partner program a share of the miles flown; its cheaper fares only the close partners.
  Value flightAwards(const Leg& leg, const Value& ticketClass) {
    const double rate = ticketClass["rate"].number();
    List awards;
    for (const auto& [id, share] : leg.airline["shares"].entries()) {
      // With a least share of 0.5, a program that gets 0.25 earns nothing in this class. It is
      // skipped before it is filed, so a program without any award stays out of the dictionary.
      if (share.number() < ticketClass["leastShare"].number()) continue;
      const Value program = fileProgram(id);
      // A leg of 300 miles counts as 500; flown both ways with a share of 0.5 it gives 500 * 2 *
      // 0.5 = 500 miles. At a rate of 1, a member of the second tier then gets 500 * 1.5 = 750
      // redeemable miles.
      const double miles = std::max(distanceBetween(leg.from, leg.to), LEAST_MILES) * leg.times * share.number();
      const Value award = emptyAward(program["id"]);
      credit(award, "mfs", miles * (rate + TIER_BONUS * tiersHeld(program)));
      // Tiers do not raise these figures. The cap means that a dear class earns at most 1.5 times
      // the miles as "eqm", while its redeemable miles and "eqp" follow the full rate.
      creditElite(award, program,
                  {{"eqm", miles * std::min(rate, 1.5)}, {"eqp", miles * rate * 0.75}, {"eqs", leg.times}});

      const Value bonuses = Value::list();
      for (const Value& bonus : bonusesOf(catalog_, program, AIRLINE)) {
        if (bonus["partner"] != leg.airline["id"] || !holdsFor(bonus, {leg.from["id"]}, {leg.to["id"]})) continue;
        creditBonus(award, program, bonus);
        bonuses.push(fileOffer(AIRLINES, bonus));
      }
      award.set("airlineBonusesAward", bonuses);
      awards.push_back(award);
    }
    // Sorted only now, since the bonuses above change the figures that the ranking reads.
    return ranked(std::move(awards));
  }

  // A stay of 400 dollars at 10 points each makes 4000 points. A member of the first tier gets
  // 5000 of the redeemable kind, but still 4000 as "eqp", and one "eqst" however many nights the
  // stay has.
  Value stayAward(const Value& stay, const Value& program, double perDollar) {
    const double points = stay["cost"].number() * perDollar;
    const Value award = emptyAward(program["id"]);
    credit(award, "mfs", points * (1 + TIER_BONUS * tiersHeld(program)));
    creditElite(award, program, {{"eqp", points}, {"eqn", stay["nights"].number()}, {"eqst", 1}});
    for (const Value& bonus : bonusesOf(catalog_, program, HOTEL)) {
      if (bonus["partner"] != stay["hotel"] || !holdsFor(bonus, {}, {stay["airport"]})) continue;
      creditBonus(award, program, bonus);
      award.set("bonusAward", fileOffer(HOTELS, bonus));
      // An award of a stay has room for one bonus, so the first that holds is credited and the
      // rest are passed over. A flight award takes them all.
      break;
    }
    return award;
  }

  static void creditElite(const Value& award, const Value& program,
                          std::initializer_list<std::pair<const char*, double>> amounts) {
    for (const auto& [kind, amount] : amounts) {
      // A kind that the program does not count keeps the 0 from emptyAward.
      if (includes(program["elite"], kind)) credit(award, kind, amount);
    }
  }

  // Sums the awards of one leg into the totals by program. A program that earns on only some of
  // the legs is still included, with what it gets there.
  static void addUp(const Value& totals, const Value& awards) {
    for (const Value& award : awards.items()) {
      const Value total = recordAt(totals, keyOf(award["lpID"]));
      total.set("lpID", award["lpID"]);
      for (const auto& [kind, amount] : award["totalAwardWithBonuses"].entries()) credit(total, kind, amount.number());
    }
  }

  /// The bonuses of one category that can be earned at the destinations, for each program of the result.
  Value offers(const PartnerKeys& keys, const List& destinations) {
    const Value byProgram = Value::record();
    for (const auto& [key, entry] : dictionary_["lps"].entries()) {
      List bonuses = bonusesOf(catalog_, byId(catalog_.programs, entry["lpID"]), keys.category);
      // Only the destination is tested, with no place of departure given.
      std::erase_if(bonuses, [&](const Value& bonus) { return !holdsFor(bonus, {}, destinations); });
      if (bonuses.empty()) continue;
      // Filing an offer adds to the partners and the bonuses but never to "lps", so the table
      // being looped over does not change.
      byProgram.set(key, listOf(bonuses, [&](const Value& bonus) { return fileOffer(keys, bonus); }));
    }
    return byProgram;
  }

  /// The traveller's balance and elite values at a program; undefined without an account.
  Value held(const Value& program) const {
    const Account* account = traveller_.user ? traveller_.user->accountAt(program["id"]) : nullptr;
    // Callers read single figures with a fallback, so a visitor, a user without an account and an
    // account without that figure all count as 0.
    return account ? account->values : Value();
  }

  // The place of the member's class in the program's list, counted from 1, so the list must run
  // from the lowest tier up. The second tier gives 2 and thus a bonus of 0.5; a class that is not
  // in the list gives 0.
  int tiersHeld(const Value& program) const {
    const List tiers = program["tiers"].items();
    const auto tier = std::ranges::find(tiers, held(program)["memberClass"], [](const Value& t) { return t["name"]; });
    return tier == tiers.end() ? 0 : static_cast<int>(tier - tiers.begin()) + 1;
  }

  /// Whether the trip brings an award within reach, if the traveller cares; then the figure to maximize.
  std::pair<bool, double> rankOf(const Value& award) const {
    const Ranking& ranking = traveller_.ranking;
    const Value program = byId(catalog_.programs, award["lpID"]);
    const Value& earned = award["totalAwardWithBonuses"];
    const double balance = held(program)["userTotal"].numberOr(0);
    const double trip = earned["mfs"].number();
    const auto comesClose = [&](const Value& milestone) {
      const double price = milestone["value"].number();
      // With a balance of 20000 and an award at 25000, a trip of 3000 is enough, since 23000
      // reaches 22500. An empty balance never counts as close, nor does an award that the member
      // can already afford.
      return balance > 0 && balance < price && balance + trip >= price * NEAR_A_GOAL;
    };
    const bool goal = ranking.awardGoal == "Yes" && std::ranges::any_of(program["milestones"].items(), comesClose);
    const bool withAccount = ranking.byTotal == "Account";
    // The pair compares its first part first, so a trip that brings a goal within reach beats any
    // larger figure without one.
    if (ranking.byAwards == "Redeemable") return {goal, trip + (withAccount ? balance : 0)};

    // Programs count status in different units, so they are compared in multiples of their first tier.
    const std::string kind = program["elite"].at(0).text();
    const double value = earned[kind].numberOr(0) + (withAccount ? held(program)[kind].numberOr(0) : 0);
    // 5000 with a first tier at 25000 gives 0.2, and 10 with a first tier at 30 gives 0.33, so the
    // second ranks higher. The fallback of 1 avoids a division by a missing figure.
    return {goal, value / program["tiers"].at(0)[kind].numberOr(1)};
  }

  Value ranked(List awards) const {
    // The best comes first, and equal awards keep the order in which they were added, so the same
    // input gives the same list.
    std::ranges::stable_sort(awards, std::greater(), [this](const Value& award) { return rankOf(award); });
    return Value::list(std::move(awards));
  }

  /// Gives the catalog's program.
  Value fileProgram(const Value& id) {
    const Value program = byId(catalog_.programs, id);
    // A program is described once for each result, although every class of every leg asks for it.
    if (dictionary_["lps"].has(keyOf(id))) return program;

    const Value values = held(program);
    // Writes an explicit null for what is not known, so the key is there in any case.
    const auto orNull = [&](const char* key) { return values.has(key) ? values[key] : nullptr; };
    const Value userData = Value::record({{"total", values["userTotal"].numberOr(0)},
                                          {"login", orNull("accountNumber")},
                                          {"lpExpDate", orNull("expDate")},
                                          {"memberClassName", orNull("memberClass")}});
    for (const char* kind : ELITE_KINDS) userData.set(kind, orNull(kind));

    const Value tiers = Value::record();
    for (const Value& tier : memberClassesOf(program)) {
      // The tiers are numbered from 1 in their order: the size is read before the new record is
      // added.
      const Value record = recordAt(tiers, keyOf(tiers.size() + 1));
      record.set("mcName", tier["name"]);
      for (const char* kind : ELITE_KINDS) record.set("mc" + toUpper(kind), tier[kind].numberOr(0));
    }
    const auto milestone = [](const Value& m) {
      return Value::record({{"msName", m["name"]}, {"msMiles", m["value"]}});
    };
    dictionary_["lps"].set(keyOf(id), Value::record({{"lpID", program["id"]},
                                                     {"lpName", program["name"]},
                                                     {"lpLogo", program["logo"]},
                                                     {"lpType", program["unit"]},
                                                     {"lpDesc", program["milesDesc"].text()},
                                                     {"lpHasScraper", int{!program["untrackable"].truthy()}},
                                                     {"lpEQList", program["elite"]},
                                                     {"memberClasses", tiers},
                                                     {"milestones", listOf(program["milestones"].items(), milestone)},
                                                     {"userData", userData}}));
    return program;
  }

  /// Gives the dictionary's record.
  Value filePartner(const PartnerKeys& keys, const Value& company) {
    // Filing a partner again updates the same record and leaves its other fields alone. So the
    // code and the classes that flightGroup adds to an airline survive when a later offer files
    // that airline once more.
    const Value record = recordAt(dictionary_[keys.table], keyOf(company["id"]));
    record.set(keys.prefix + "Name", company["name"]);
    record.set(keys.prefix + "Logo", company["logo"]);
    record.set(keys.prefix + "Url", company["url"]);
    return record;
  }

  /// Gives the offer that refers to the bonus and its partner.
  Value fileOffer(const PartnerKeys& keys, const Value& bonus) {
    // The offer carries only ids, so the partner and the bonus are filed here to let the client
    // resolve them. The periods are stored as days and become dates counted from today.
    filePartner(keys, byId(catalog_.companies, bonus["partner"]));
    dictionary_["bonuses"].set(
        keyOf(bonus["id"]), Value::record({{"bonusDesc", bonus["desc"]},
                                           {"bonusReType", bonus["award"]},
                                           {"bonusType", keys.category},
                                           {"bonusBookingPeriodTo", (today_ + bonus["bookDays"].integer()).seconds()},
                                           {"bonusTravelPeriodTo", (today_ + bonus["travelDays"].integer()).seconds()},
                                           {"bonusFullUrl", bonusPage(catalog_, bonus)}}));
    return Value::record(
        {{keys.prefix + "ID", bonus["partner"]}, {"bonusID", bonus["id"]}, {"bonusAward", bonus["amount"]}});
  }

  // The catalog and the traveller are only referred to, so both must outlive the calculation. The
  // day is taken once, so all dates in a result count from the same one.
  const Catalog& catalog_;
  Day today_;
  const Traveller& traveller_;
  Value dictionary_ = Value::record();
};

}  // namespace

Value calculateFlight(const State& state, const Traveller& traveller, const Flight& flight) {
  // Each result gets a calculation of its own, so its dictionary holds nothing from another trip.
  return Calculation(state, traveller).ofFlight(flight);
}

Value calculateStay(const State& state, const Traveller& traveller, const Value& stay) {
  return Calculation(state, traveller).ofStay(stay);
}

List ticketClassesOf(const Catalog& catalog, const Value& airline) {
  return listOf(airline["classes"].items(), [&](const Value& id) { return byId(catalog.ticketClasses, id); }).items();
}

// Airline 12 with class 3 gives 123. The ids stay distinct as long as those of the classes have a
// single digit. Flight groups and the dictionary both use this number, so they must take it from
// here.
int ticketClassId(const Value& airline, const Value& ticketClass) {
  return airline["id"].integer() * 10 + ticketClass["id"].integer();
}

}  // namespace qv::demo
