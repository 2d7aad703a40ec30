/*
 * Looks up airports by a typed text and measures how far apart two of them lie, working on catalog
 * records without keeping any state.
 */
#include "demo/service/Airports.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Strings.h"

namespace qv::demo {

List findAirports(const Catalog& catalog, std::string_view text) {
  const std::string wanted = toUpper(trim(text));
  List found;
  // A blank text finds nothing. Every string holds the empty one, so the search could otherwise
  // give the whole catalog.
  if (wanted.empty()) return found;
  for (const Value& airport : catalog.airports.items()) {
    const auto holdsText = [&](const char* key) { return contains(toUpper(airport[key].text()), wanted); };
    if (airport["id"].text() == wanted) {
      found.insert(found.begin(), airport);
    } else if (holdsText("id") || holdsText("city") || holdsText("name")) {
      found.push_back(airport);
    }
  }
  return found;
}

double distanceBetween(const Value& from, const Value& to) {
  constexpr double EARTH_RADIUS = 3959;
  const auto radians = [](const Value& degrees) { return degrees.number() * std::numbers::pi / 180; };
  const double a = radians(from["lat"]);
  const double b = radians(to["lat"]);
  const double cosine =
      std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b) * std::cos(radians(from["lon"]) - radians(to["lon"]));
  // Rounding can push the cosine just past 1 for two equal points, where acos would give NaN;
  // clamped, their distance is 0.
  return std::round(EARTH_RADIUS * std::acos(std::clamp(cosine, -1.0, 1.0)));
}

}  // namespace qv::demo
