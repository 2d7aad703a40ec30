#pragma once

#include "demo/service/State.h"

namespace qv::demo {

/// A journey by air, in records of the catalog.
struct Flight {
  Value airline;
  Value ticketClass;
  List airports;  ///< At least two, in travel order.
  bool returns = false;
};

/// Whom a calculation is made for.
struct Traveller {
  const User* user = nullptr;  ///< Null for a visitor, who holds nothing.
  Ranking ranking;
};

/// The calculator's answers: what each program would earn, best first, and the bonuses that go with the trip.
Value calculateFlight(const State& state, const Traveller& traveller, const Flight& flight);
/// `stay` is a stored calculation of the catalog.
Value calculateStay(const State& state, const Traveller& traveller, const Value& stay);

/// The ticket classes that an airline sells.
List ticketClassesOf(const Catalog& catalog, const Value& airline);
/// The id under which clients know that airline's ticket class.
int ticketClassId(const Value& airline, const Value& ticketClass);

}  // namespace qv::demo
