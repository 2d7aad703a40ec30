/*
 * Reads the calculator's answer through light views over its records. A PartnerKind is turned into
 * the service's key prefix and table name in one place, spellingOf, and the partner lookups build
 * their keys from that. Milestones and elite tiers share tiersOf, which differs only in the keys
 * it is given. Flight groups hold segment indexes and an airline name, which are resolved against
 * the ticket and the dictionary.
 */
#include "client/objects/Calculation.h"

#include "core/Strings.h"

namespace qv {
namespace {

/// How the service spells one kind of partner.
struct Spelling {
  std::string prefix;
  std::string_view table;
};

Spelling spellingOf(PartnerKind kind) {
  // In the order of PartnerKind.
  const Spelling spellings[] = {
      {"airline", "airlines"}, {"hotel", "hotels"}, {"carRent", "carRentals"}, {"creditCard", "creditCards"}};
  // The enum value is the index, so a kind added or moved in PartnerKind needs the same change in
  // this table.
  return spellings[static_cast<int>(kind)];
}

std::vector<RedeemablePointObject> tiersOf(const Value& list, std::string_view nameKey, std::string_view valueKey) {
  std::vector<RedeemablePointObject> tiers;
  for (const auto& tier : list.items()) {
    // Entries that are not records are skipped, so a tier's position here may differ from its
    // position in the list.
    if (tier.isRecord()) tiers.emplace_back(tier[nameKey].text(), tier[valueKey].number());
  }
  return tiers;
}

}  // namespace

std::string ResultPartner::field(std::string_view suffix) const {
  // The suffix is appended to this call's own copy of the prefix: a hotel with "Logo" reads
  // "hotelLogo".
  return record[spellingOf(kind).prefix.append(suffix)].text();
}

std::string ResultPartner::logo() const {
  auto path = field("Logo");
  return path == "none" ? std::string() : path;
}

std::vector<TicketClass> AirlineClasses::of(std::string_view cabin) const {
  std::vector<TicketClass> classes;
  // Cabin tables have lower-case keys, so "Business" looks up "business"; each fare's key becomes
  // the class id.
  for (const auto& [key, fare] : table[toLower(cabin)].entries()) {
    classes.push_back({key, fare["airlineclassName"].text()});
  }
  return classes;
}

std::string AirlineClasses::defaultOf(std::string_view cabin) const {
  const Value& id = table["defaults"][toLower(cabin)];
  return id.isNone() ? std::string() : keyOf(id);
}

const Value& ResultOffer::partnerId(PartnerKind kind) const {
  return record[spellingOf(kind).prefix + "ID"];
}

ProgramAward awardOf(std::string_view programKey, const std::vector<ProgramAward>& awards) {
  for (const auto& award : awards) {
    // With duplicate keys the first award wins; without a match the caller gets an empty award.
    if (award.programKey() == programKey) return award;
  }
  return {};
}

std::string ResultProgram::description() const {
  auto text = record["lpDesc"].text();
  return text == "null" ? std::string() : text;  // As the service writes a description that it lacks.
}

std::vector<RedeemablePointObject> ResultProgram::milestones() const {
  return tiersOf(record["milestones"], "msName", "msMiles");
}

std::vector<std::string> ResultProgram::eliteKinds() const {
  std::vector<std::string> kinds;
  for (const auto& kind : record["lpEQList"].items()) kinds.push_back(kind.text());
  return kinds;
}

std::vector<RedeemablePointObject> ResultProgram::eliteTiers(std::string_view kind) const {
  // The kind is upper-cased into the key, so "eqm" reads "mcEQM".
  return tiersOf(record["memberClasses"], "mcName", "mc" + toUpper(kind));
}

ResultPartner ResultDictionary::partner(PartnerKind kind, std::string_view key) const {
  return {record[spellingOf(kind).table][key], kind};
}

std::vector<std::string> ResultDictionary::partnerKeys(PartnerKind kind) const {
  std::vector<std::string> keys;
  for (const auto& [key, partner] : record[spellingOf(kind).table].entries()) {
    if (partner.isRecord()) keys.push_back(key);
  }
  return keys;
}

bool SearchData::isOneWay() const {
  // "OneWay" and "ONEWAY" both match; any other text, including an empty one, counts as not
  // one-way.
  return toLower(record["tripType"].text()) == "oneway";
}

std::vector<TicketSegment> FlightGroup::segmentsOf(const TicketData& ticket) const {
  const auto all = ticket.segments();
  std::vector<TicketSegment> own;
  for (const auto& id : record["segmentIDs"].items()) {
    // A negative id, such as the fallback -1, becomes a huge unsigned number, so the single upper
    // bound check below rejects it too. With three segments, ids 0, 2 and 5 give the first and the
    // third.
    const auto index = static_cast<std::size_t>(id.integer(-1));
    if (index < all.size() && all[index]) own.push_back(all[index]);
  }
  return own;
}

ResultPartner FlightGroup::airline(const ResultDictionary& dictionary, std::string_view key) const {
  if (auto known = dictionary.partner(PartnerKind::Airline, key)) return known;
  // For an airline that the dictionary lacks, the group's own name goes under the key that
  // field("Name") reads; the view has no other fields.
  return {Value::record({{"airlineName", record["airlineName"]}}), PartnerKind::Airline};
}

}  // namespace qv
