/*
 * Loads the JSON tables that the service starts from and offers lookups over them. The constructor
 * reads every table through load, so one bad file keeps the catalog from being built, whereas
 * readText reads its file when called and gives an empty text if that fails. Lookups walk a table
 * from the front and compare ids loosely.
 */
#include "demo/service/Catalog.h"

#include <algorithm>
#include <stdexcept>

#include "core/Json.h"
#include "core/Strings.h"
#include "demo/service/Files.h"

namespace qv::demo {
namespace {

Value load(const std::string& name) {
  const std::string path = sourceFolder("demo/data/" + name + ".json");
  // A missing file is parsed as empty text, which is not valid JSON, so both kinds of failure end
  // in the one exception below.
  const auto data = parseJson(readFile(path).value_or(""));
  if (!data) throw std::runtime_error(path + " is missing or malformed");
  return *data;
}

}  // namespace

Catalog::Catalog()
    : programs(load("programs")),
      alliances(load("alliances")),
      companies(load("companies")),
      ticketClasses(load("ticket-classes")),
      airports(load("airports")),
      bonuses(load("bonuses")),
      regularOffers(load("regular-offers")),
      storedCalculations(load("stored-calculations")),
      storedSearches(load("stored-searches")),
      demoUser(load("demo-user")),
      newAccount(load("new-account")) {}

std::string readText(const std::string& name) {
  // The files break their lines for the sake of their editors; a client would show those breaks.
  const std::string text = readFile(sourceFolder("demo/data/texts/" + name + ".html")).value_or("");
  // Breaks between two tags go first and leave nothing behind; the rest become spaces. In the
  // other order, tags on separate lines would end up with a space between them.
  return replaceAll(replaceAll(text, ">\n<", "><"), "\n", " ");
}

Value byId(const Value& table, const Value& id) {
  for (const Value& record : table.items()) {
    if (looselyEqual(record["id"], id)) return record;
  }
  return {};
}

bool includes(const Value& list, const Value& item) {
  return std::ranges::any_of(list.items(), [&](const Value& other) { return looselyEqual(other, item); });
}

List memberClassesOf(const Value& program) {
  List classes = program["tiers"].items();
  // A program without tiers gets no lone "Member" class either, so callers see an empty list.
  if (classes.empty()) return classes;
  const Value entry = Value::record({{"name", "Member"}});
  // Every kind is set to zero, so that the starting class demands nothing, whichever kind a
  // program counts.
  for (const char* kind : ELITE_KINDS) entry.set(kind, 0);
  classes.insert(classes.begin(), entry);
  return classes;
}

}  // namespace qv::demo
