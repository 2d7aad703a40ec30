// The partners' offers: by program, by place, and registering for one.

#include "demo/service/Offers.h"

#include <algorithm>
#include <functional>

#include "core/Strings.h"
#include "demo/service/Airports.h"
#include "demo/service/Call.h"

namespace qv::demo {
namespace {

Value partnerOf(const Catalog& catalog, const Value& offer) {
  return byId(catalog.companies, offer["partner"]);
}

List offersIn(const Catalog& catalog, const Value& table, const std::string& category) {
  List offers = table.items();
  // The category is the partner's, not the offer's own, so moving a partner to another category
  // moves all its offers.
  std::erase_if(offers, [&](const Value& offer) { return partnerOf(catalog, offer)["category"].text() != category; });
  return offers;
}

List forProgram(List offers, const Value& program) {
  std::erase_if(offers, [&](const Value& offer) { return !includes(offer["programs"], program["id"]); });
  return offers;
}

// The sort is stable, so bonuses of equal amount keep the order they came in, and the front one,
// which callers take as the best, does not vary between calls.
List largestFirst(List bonuses) {
  std::ranges::stable_sort(bonuses, std::greater(), [](const Value& bonus) { return bonus["amount"].number(); });
  return bonuses;
}

Value bonusSummary(const Catalog& catalog, const Value& bonus, const Value& program) {
  const Value partner = partnerOf(catalog, bonus);
  return Value::record({{"bonusRule", "up to"},
                        {"bonusAward", bonus["amount"]},
                        {"award", bonus["award"]},
                        {"unit", program["unit"].text() == "points" ? "pts" : "mi"},
                        {"image", partner["logo"]},
                        {"type", partner["category"]}});
}

// The catalog gives deadlines as numbers of days from today, so they move along with the state's
// clock: with bookDays 30, a call on 1 March gives 31 March.
Value bonusRecord(const Call& call, const Value& bonus) {
  const Day today = call.state.today();
  return Value::record({{"bonusId", bonus["id"]},
                        {"name", partnerOf(call.catalog(), bonus)["name"]},
                        {"desc", bonus["desc"]},
                        {"award", bonus["award"]},
                        {"bonusAward", bonus["amount"]},
                        {"booking_till", (today + bonus["bookDays"].integer()).us()},
                        {"travel_till", (today + bonus["travelDays"].integer()).us()},
                        {"url", bonusPage(call.catalog(), bonus)}});
}

// Both lists are narrowed to offers that name the program and whose partner is in this category.
// Only the bonuses are sorted by amount; regular offers stay in catalog order.
Value categoryOffers(const Call& call, const Value& program, const std::string& category) {
  const Catalog& catalog = call.catalog();
  const List bonuses = bonusesOf(catalog, program, category);
  const auto bonusRow = [&](const Value& bonus) {
    const Value row = bonusRecord(call, bonus);
    row.set("image", partnerOf(catalog, bonus)["logo"]);
    row.set("partnerId", bonus["partner"]);
    return row;
  };
  // A regular offer's award is worded for any program: "2 {unit} per night" becomes "2 points per
  // night" where the program's unit is "points".
  const auto regularRow = [&](const Value& offer) {
    const Value partner = partnerOf(catalog, offer);
    return Value::record({{"name", partner["name"]},
                          {"image", partner["logo"]},
                          {"desc", offer["desc"]},
                          {"award", replaceAll(offer["award"].text(), "{unit}", program["unit"].text())}});
  };
  const Value offers = Value::record(
      {{"bonus", listOf(bonuses, bonusRow)},
       {"regular", listOf(forProgram(offersIn(catalog, catalog.regularOffers, category), program), regularRow)}});
  // The list is sorted, so its front is the largest bonus. Without bonuses the field is left out
  // rather than sent as null.
  if (!bonuses.empty()) offers.set("bestOffer", bonusSummary(catalog, bonuses.front(), program));
  return offers;
}

Value getPartnerOffers(Call& call) {
  const Value program = byId(call.catalog().programs, call.argument(0));
  if (program.isNone()) return refusal("There is no such program.");
  const Value set = Value::record();
  for (const char* category : CATEGORIES) set.set(category, categoryOffers(call, program, category));
  return success(set);
}

Value getCalculatedBestOffers(Call& call) {
  List programs = programsByName(call.catalog());
  if (const User* user = call.user()) {
    // A stable partition keeps both halves sorted by name: of A, B and C, with an account at C,
    // the order becomes C, A, B. Visitors get the plain order by name.
    std::ranges::stable_partition(programs, [&](const Value& program) { return user->accountAt(program["id"]); });
  }
  const auto row = [&](const Value& program) {
    const Value record = programSummary(program);
    if (const Value best = bestOfferOf(call.catalog(), program); best.truthy()) record.set("bestCalculatedOffer", best);
    return record;
  };
  return success(Value::record({{"programs", listOf(programs, row)}}));
}

/// The program that a search shows a bonus with: one that the user belongs to, if possible.
Value shownProgram(const Call& call, const Value& bonus) {
  // The bonus's own order of programs decides when the user belongs to several; a visitor, or a
  // user at none of them, gets the first.
  for (const Value& id : bonus["programs"].items()) {
    if (call.user() && call.user()->accountAt(id)) return byId(call.catalog().programs, id);
  }
  return byId(call.catalog().programs, bonus["programs"].at(0));
}

/// A code means that one airport; any other text every airport that it occurs in.
List airportCodes(const Catalog& catalog, const std::string& place) {
  // The code is tried first, so "jfk " means just the airport JFK, if the catalog has it, even
  // when other airports match these letters.
  if (const std::string code = toUpper(trim(place)); byId(catalog.airports, code).truthy()) return {code};
  return listOf(findAirports(catalog, place), [](const Value& airport) { return airport["id"]; }).items();
}

Value searchOffers(const Call& call, const std::string& fromPlace, const std::string& toPlace) {
  const Catalog& catalog = call.catalog();
  const List from = airportCodes(catalog, fromPlace);
  const List to = airportCodes(catalog, toPlace);
  // holdsFor takes an empty list for any place, so a text that matched no airport must be told
  // apart from one left blank. A misspelt place thus yields no bonuses instead of all of them.
  const bool placesKnown = (trim(fromPlace).empty() || !from.empty()) && (trim(toPlace).empty() || !to.empty());
  const auto row = [&](const Value& bonus) {
    const Value program = shownProgram(call, bonus);
    const Value record = bonusRecord(call, bonus);
    record.set("partner_image", partnerOf(catalog, bonus)["logo"]);
    record.set("lp_image", program["logo"]);
    record.set("lp_name", program["name"]);
    return record;
  };

  const Value set = Value::record();
  for (const char* category : CATEGORIES) {
    List found = largestFirst(offersIn(catalog, catalog.bonuses, category));
    // Erasing keeps the order of the sort, so the front bonus is still the largest of those that
    // fit the trip.
    std::erase_if(found, [&](const Value& bonus) { return !placesKnown || !holdsFor(bonus, from, to); });
    const Value offers = Value::record({{"all", listOf(found, row)}});
    if (!found.empty()) offers.set("best", bonusSummary(catalog, found.front(), shownProgram(call, found.front())));
    set.set(category, offers);
  }
  return set;
}

Value searchPartnerOffers(Call& call) {
  return success(searchOffers(call, call.text(0), call.text(1)));
}

// Only the two places of a stored search are used: the search itself runs afresh for the current
// user, and the places go back with the results.
Value getFilterBonusById(Call& call) {
  const Value search = byId(call.catalog().storedSearches, call.argument(0));
  if (search.isNone()) return refusal("This search is no longer stored.");
  return success(Value::record({{"bonuses", searchOffers(call, search["from"].text(), search["to"].text())},
                                {"searchparams", Value::record({{"from", search["from"]}, {"to", search["to"]}})}}));
}

Value bonusRegistration(Call& call) {
  const Value bonus = byId(call.catalog().bonuses, call.argument(0));
  if (bonus.isNone()) return refusal("This bonus has ended.");
  User* user = call.user();
  // Visitors have no record of their own, so all of them share the one list in the state.
  auto& registered = user ? user->registeredBonuses : call.state.visitorBonuses;
  // Registering twice succeeds again but adds no second entry and sends no second mail.
  if (std::ranges::count(registered, bonus["id"].integer()) == 0) {
    registered.push_back(bonus["id"].integer());
    if (user) call.state.mail(*user, "You are registered for a bonus", bonus["desc"].text());
  }
  return success();
}

Value getLProgramsList(Call& call) {
  return success(listOf(programsByName(call.catalog()), programSummary));
}

// Each of these is open to visitors; a method that treats users differently asks call.user()
// itself and must cope with null.
constexpr Method METHODS[] = {
    {"WidgetService.getPartnerOffers", Access::Anyone, getPartnerOffers},
    {"WidgetService.getCalculatedBestOffers", Access::Anyone, getCalculatedBestOffers},
    {"WidgetService.searchPartnerOffers", Access::Anyone, searchPartnerOffers},
    {"WidgetService.getFilterBonusById", Access::Anyone, getFilterBonusById},
    {"WidgetService.bonusRegistration", Access::Anyone, bonusRegistration},
    {"WidgetService.getLProgramsList", Access::Anyone, getLProgramsList},
    {"WidgetService.updateClickCount", Access::Anyone, [](Call&) { return success(); }},
};

}  // namespace

Value programSummary(const Value& program) {
  return Value::record({{"prID", program["id"]}, {"prName", program["name"]}, {"prLogo", program["logo"]}});
}

// Sorts a copy, as the catalog is const. Names compare byte by byte, so capitals come before small
// letters.
List programsByName(const Catalog& catalog) {
  List programs = catalog.programs.items();
  std::ranges::sort(programs, {}, [](const Value& program) { return program["name"].text(); });
  return programs;
}

List bonusesOf(const Catalog& catalog, const Value& program, const std::string& category) {
  return largestFirst(forProgram(offersIn(catalog, catalog.bonuses, category), program));
}

// Each end passes if the bonus sets no limit there, if the trip leaves it open, or if one of the
// codes is allowed. A bonus from JFK to anywhere holds for {JFK, EWR} to {CDG}, but not for {EWR}
// to {CDG}.
bool holdsFor(const Value& bonus, const List& from, const List& to) {
  const auto fits = [](const Value& allowed, const List& codes) {
    return allowed.isNone() || codes.empty() ||
           std::ranges::any_of(codes, [&](const Value& code) { return includes(allowed, code); });
  };
  return fits(bonus["from"], from) && fits(bonus["to"], to);
}

// The partner's url must come without a trailing slash, since one is added here.
std::string bonusPage(const Catalog& catalog, const Value& bonus) {
  return partnerOf(catalog, bonus)["url"].text() + "/bonus/" + bonus["id"].text();
}

// Unlike bonusesOf, this compares amounts across all categories. A caller must test the result
// before use, as a program without bonuses yields null.
Value bestOfferOf(const Catalog& catalog, const Value& program) {
  const List bonuses = largestFirst(forProgram(catalog.bonuses.items(), program));
  return bonuses.empty() ? nullptr : bonusSummary(catalog, bonuses.front(), program);
}

std::span<const Method> offerMethods() {
  return METHODS;
}

}  // namespace qv::demo
