#pragma once

#include <string>

#include "core/Value.h"

namespace qv::demo {

/// What the service knows before anybody tells it anything: the files of demo/data, as lists of records with an "id".
struct Catalog {
  /// Throws std::runtime_error when a file is missing or malformed.
  Catalog();

  Value programs;
  Value alliances;
  Value companies;  ///< Airlines, hotels, car rentals and card issuers.
  Value ticketClasses;
  Value airports;
  Value bonuses;
  Value regularOffers;
  Value storedCalculations;
  Value storedSearches;
  Value demoUser;
  Value newAccount;  ///< What the service finds in any account that a user adds.
};

/// A formatted text of demo/data/texts.
std::string readText(const std::string& name);

/// The record of `table` with this id, or undefined.
Value byId(const Value& table, const Value& id);
bool includes(const Value& list, const Value& item);

/// The key under which the service's answers file a record: "_" and its id.
inline std::string keyOf(const Value& id) {
  return "_" + id.text();
}

inline constexpr const char* AIRLINE = "Airline";
inline constexpr const char* HOTEL = "Hotel";
inline constexpr const char* CAR_RENTAL = "Car Rental";
inline constexpr const char* CREDIT_CARD = "Credit Card";
inline constexpr const char* CATEGORIES[] = {AIRLINE, HOTEL, CAR_RENTAL, CREDIT_CARD};

/// Elite qualifying miles, points, segments, nights and stays.
inline constexpr const char* ELITE_KINDS[] = {"eqm", "eqp", "eqs", "eqn", "eqst"};

/// A program's elite tiers, after the class that every member starts in: an elite graph begins at its first class.
List memberClassesOf(const Value& program);

}  // namespace qv::demo
