// The trip calculator's methods. The figures themselves come from Calculation.

#include <fmt/core.h>

#include "core/Strings.h"
#include "demo/service/Airports.h"
#include "demo/service/Calculation.h"
#include "demo/service/Call.h"

namespace qv::demo {
namespace {

// The message in readRoute spells this limit out as "six", so the two have to change together.
constexpr std::size_t MOST_POINTS = 6;
// A leg of exactly this length is still accepted, as readRoute refuses only what is shorter.
constexpr double SHORTEST_FLIGHT = 50;  ///< Miles.

/// A visitor's settings reach the service only where the host page keeps them in cookies of the same host.
Traveller travellerOf(const Call& call) {
  // A signed-in user's stored ranking wins, and the cookies are then not read at all.
  if (const User* user = call.user()) return {user, user->ranking};
  const Request& request = call.request;
  return {nullptr,
          Ranking::of(request.cookie("qv_byTotal"), request.cookie("qv_byAwards"), request.cookie("qv_awardGoal"))};
}

/// Fills in the flight's airports, and notes what is wrong with them under the keys of the search form.
void readRoute(const Catalog& catalog, const Value& points, Flight& flight, const Value& errors) {
  // Returns before any airport is read, so the front() and back() calls further down have at least
  // two elements to work on.
  if (points.size() < 2 || points.size() > MOST_POINTS) {
    errors.set("general", "A trip needs two to six airports.");
    return;
  }
  const Value byField = Value::record();
  for (const Value& code : points.items()) {
    const Value airport = byId(catalog.airports, toUpper(code.text()));
    // Undefined for the first point and also after an unknown code. In both cases the distance
    // check below is skipped, since there is nothing to measure from.
    const Value previous = flight.airports.empty() ? Value() : flight.airports.back();
    const std::string field = keyOf(flight.airports.size());
    // Has to come before the comparison with the previous airport: after one unknown code, a
    // second one would otherwise be compared with undefined instead of being reported as unknown.
    if (airport.isNone()) {
      byField.set(field, "We do not know this airport. Pick one from the list.");
    } else if (airport == previous) {
      byField.set(field, "This is the airport that you leave from.");
    } else if (previous.truthy() && distanceBetween(previous, airport) < SHORTEST_FLIGHT) {
      errors.set("general", fmt::format("Nobody flies from {} to {}.", previous["id"].text(), airport["id"].text()));
    }
    // Unknown airports are added too, so that the list's size stays the position of the next
    // point. With a bad second code the error goes under the key for position 1, and the third
    // point is still filed under 2.
    flight.airports.push_back(airport);
  }
  // The round-trip check runs only when no single point was at fault. A, B, A is accepted as a
  // one-way trip, but refused with the return flag because it is back at A already.
  if (byField.size() > 0) {
    errors.set("points", byField);
  } else if (flight.returns && flight.airports.front() == flight.airports.back()) {
    errors.set("flight_type", "This trip already ends where it starts. Search for it as a one-way trip.");
  }
}

// Both a typed search and a stored one end up here, so they pass the same checks. Errors are
// gathered from the airline, the class, the trip type and the route before any reply, which lets
// the form show them together; calculateFlight runs only when there are none.
Value searchFlight(const Call& call, const Value& airlineId, const Value& classId, const std::string& tripType,
                   const Value& points) {
  const Value errors = Value::record();
  Flight flight{.airline = byId(call.catalog().companies, airlineId), .returns = tripType == "return"};
  // Clients send the id that ticketClassId makes from airline and class together, so the class is
  // found by making that id again for each class the airline sells. Without a match ticketClass
  // stays undefined, which is reported below.
  for (const Value& ticketClass : ticketClassesOf(call.catalog(), flight.airline)) {
    if (looselyEqual(ticketClassId(flight.airline, ticketClass), classId)) flight.ticketClass = ticketClass;
  }
  // The companies table also holds hotels, car rentals and card issuers, so finding a record for
  // the id is not enough. The class is judged only once the airline is right, since its error
  // would otherwise just follow from the first.
  if (flight.airline["category"].text() != AIRLINE) {
    errors.set("airline", "Choose an airline from the list.");
  } else if (flight.ticketClass.isNone()) {
    errors.set("ticket_class", "This airline does not sell this ticket class.");
  }
  // Any trip type other than "return" left the flag false above, so a misspelt one has to be
  // caught here or it would be calculated as one-way.
  if (!flight.returns && tripType != "oneway") errors.set("flight_type", "Choose a one-way or a return trip.");
  readRoute(call.catalog(), points, flight, errors);
  if (errors.size() > 0) return failure(errors);
  return success(calculateFlight(call.state, travellerOf(call), flight), "returnData");
}

Value userSearch(Call& call) {
  return searchFlight(call, call.argument(0), call.argument(1), call.text(2), call.argument(3));
}

// Repeats a calculation from the catalog. A record with "hotel" goes to calculateStay without the
// flight checks; any other is treated as a flight, and its "ticketClass" must hold the id that
// ticketClassId makes, because searchFlight matches it that way.
Value getOffers(Call& call) {
  const Value stored = byId(call.catalog().storedCalculations, call.argument(0));
  if (stored.isNone()) return failure(Value::record({{"general", "This calculation is no longer stored."}}));
  if (stored.has("hotel")) return success(calculateStay(call.state, travellerOf(call), stored), "returnData");
  return searchFlight(call, stored["airline"], stored["ticketClass"], stored["tripType"].text(), stored["points"]);
}

Value suggestAirports(Call& call) {
  return success(listOf(findAirports(call.catalog(), call.text(0)), [](const Value& airport) {
    // A record with city Oslo, name Gardermoen and id OSL becomes "Oslo, Gardermoen (OSL)".
    const auto label = fmt::format("{}, {} ({})", airport["city"].text(), airport["name"].text(), airport["id"].text());
    return Value::record({{"id", airport["id"]}, {"value", label}});
  }));
}

Value getAirlinesListWithTC(Call& call) {
  const Value airlines = Value::list();
  for (const Value& airline : call.catalog().companies.items()) {
    if (airline["category"].text() != AIRLINE) continue;
    const Value classes = listOf(ticketClassesOf(call.catalog(), airline), [&](const Value& ticketClass) {
      // This is the id that searchFlight compares with when the client sends its choice back, so
      // both have to come from ticketClassId.
      return Value::record(
          {{"airlineclass_id", ticketClassId(airline, ticketClass)}, {"airlineclass_name", ticketClass["name"]}});
    });
    airlines.push(
        Value::record({{"airline_id", airline["id"]}, {"airline_name", airline["name"]}, {"ticket_classes", classes}}));
  }
  return success(airlines);
}

Value getAdvancedSettings(Call& call) {
  const Ranking& ranking = call.user()->ranking;
  return success(Value::record(
      {{"by_total", ranking.byTotal}, {"by_awards", ranking.byAwards}, {"award_goal", ranking.awardGoal}}));
}

Value saveAdvancedSettings(Call& call) {
  // Replaces the whole ranking. Ranking::of gets total, awards and goal in the same order as
  // travellerOf passes them from a visitor's cookies.
  call.user()->ranking = Ranking::of(call.text(0), call.text(1), call.text(2));
  return success();
}

/// The client sends its result back, with the program and class that it shows for each item, and its chosen bonuses.
Value emailMe(Call& call) {
  const Value& result = call.argument(0);
  const Value& search = result["searchData"];
  if (!search.isRecord()) return refusal("There is no calculation to send.");

  std::vector<std::string> lines;
  // The index is the key of the choice, and the same key finds the matching entry in the result's
  // flightGroups.
  for (const auto& [index, choice] : call.argument(1).entries()) {
    const Value& program = result["dictionary"]["lps"][choice["lpId"].text()];
    // A choice with a ticket takes its awards from that flight group, while one without takes the
    // awards of the result as a whole.
    const Value& awards = choice["ticketId"].truthy()
                              ? result["flightGroups"][index]["awards"][choice["ticketId"].text()]
                              : result["awards"];
    for (const Value& award : awards.items()) {
      // The choice names its program by the prefixed key that the dictionary uses, while an award
      // carries the bare id: an award with lpID 7 matches the choice "_7".
      if (keyOf(award["lpID"]) != choice["lpId"].text()) continue;
      lines.push_back(fmt::format("{}: {} {}", program["lpName"].text(), award["totalAwardWithBonuses"]["mfs"].text(),
                                  program["lpType"].text()));
    }
  }
  for (const Value& choice : call.argument(2).items()) {
    // Only the id is taken from the client; amount and description come from the catalog, and an
    // id that no bonus has is passed over.
    const Value bonus = byId(call.catalog().bonuses, choice["bonusId"]);
    if (bonus.truthy()) lines.push_back(fmt::format("Bonus of {}: {}", bonus["amount"].text(), bonus["desc"].text()));
  }
  const std::string subject =
      search.has("location")
          ? "Your stay in " + search["location"].text()
          : fmt::format("Your trip from {} to {}", search["airportFrom"].text(), search["airportTo"].text());
  call.state.mail(*call.user(), subject, join(lines, "\n"));
  return success();
}

// The last three entries need Access::Users, as their methods use call.user() without a null
// check. userSearch and getOffers can be open to anyone because travellerOf handles a visitor.
constexpr Method METHODS[] = {
    {"WidgetService.userSearch", Access::Anyone, userSearch},
    {"WidgetService.getOffers", Access::Anyone, getOffers},
    {"WidgetService.suggestAirports", Access::Anyone, suggestAirports},
    {"WidgetService.getAirlinesListWithTC", Access::Anyone, getAirlinesListWithTC},
    {"WidgetService.emailMe", Access::Users, emailMe},
    {"UserService.getAdvancedSettings", Access::Users, getAdvancedSettings},
    {"UserService.saveAdvancedSettings", Access::Users, saveAdvancedSettings},
};

}  // namespace

std::span<const Method> calculatorMethods() {
  return METHODS;
}

}  // namespace qv::demo
