/*
 * Makes the bad replies with which a test can answer a request. Each `Mishap` is a name and a
 * function that gets the request and `serve`, which fetches the proper reply. `failures` lists
 * fixed ones, while `damagesOf` works them out from a sample envelope: `Survey` sorts its places
 * by kind, the places are dealt into groups, and each group is paired with each change for that
 * kind. The damage itself is done when the mishap is called, on a newly served reply.
 */
#include "Mishaps.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "core/Strings.h"
#include "support/DemoBackend.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using Places = std::set<std::string>;

/// What a value is replaced with; undefined drops its key.
struct Change {
  const char* name;
  Value value;
};

// This table and the two below are static because the mishaps from `damagesOf` keep references to
// their entries.
const std::vector<Change>& containerChanges() {
  static const std::vector<Change> CHANGES{
      {"dropped", {}},
      {"a text", "odd"},
      {"an empty list", Value::list()},
      {"a list of odds and ends", json("[null, 7, 'odd', [[]], {}]")},
      {"a record of odds and ends", json("{'': null, '_0': 7, '_1': [null], '_101': {}, 'length': -1}")},
  };
  return CHANGES;
}

// Serves ids as well, and whatever `Survey` finds to be neither container nor number, such as a
// boolean.
const std::vector<Change>& textChanges() {
  static const std::vector<Change> CHANGES{
      {"dropped", {}},
      {"empty", ""},
      {"a huge number", 1e308},
      {"a list", json("[null, {}]")},
      {"a date at the end of time", Date{1e300}},
      {"long and broken markup", "<a href='{}%s'><font size='1e9'><img width='1e308'>&#0;\n" + std::string(300, 'W')},
  };
  return CHANGES;
}

// The extremes fail in different ways: 1e-300 passes a test for zero, yet 1e9 divided by it
// overflows to infinity, and 1e19 is above the signed 64-bit limit of about 9.22e18.
const std::vector<Change>& numberChanges() {
  static const std::vector<Change> CHANGES{
      {"dropped", {}},
      {"a text", "odd"},
      {"a record", Value::record()},
      {"zero", 0},
      {"tiny", 1e-300},
      {"beyond every integer", 1e19},
      {"the greatest number", std::numeric_limits<double>::max()},
      {"the least number", std::numeric_limits<double>::lowest()},
      {"infinite", std::numeric_limits<double>::infinity()},
      {"not a number", std::numeric_limits<double>::quiet_NaN()},
  };
  return CHANGES;
}

std::string placeOf(const std::string& parentPlace, const Value& parent, const std::string& key) {
  return parentPlace + "/" + (parent.isList() || key.starts_with('_') ? "*" : key);
}

/// Without its ids nothing else of a reply would be looked at, so they suffer apart from the rest.
bool isId(std::string_view place) {
  return place.ends_with("ID") || place.ends_with("Id") || place.ends_with("_id") || place.ends_with("IDs/*");
}

/// The places of a reply, sorted so that none of one sort lies inside another.
struct Survey {
  void visit(const Value& parent, const std::string& parentPlace, int depth) {
    for (const auto& [key, value] : parent.entries()) {
      const auto place = placeOf(parentPlace, parent, key);
      if (value.isList() || value.isRecord()) {
        // Kept apart by depth because `damage` does not descend into what it replaces, so a
        // container inside another of the same set would never be reached.
        containers[depth].insert(place);
        visit(value, place, depth + 1);
      } else if (place != "/result") {  // A refusal is one of the failures.
        (isId(place) ? ids : value.isNumber() ? numbers : texts).insert(place);
      }
    }
  }

  std::map<int, Places> containers;  ///< By depth.
  Places ids, numbers, texts;
};

// Changes the tree in place despite the const references, since writing to a list, `erase` and
// `set` all reach the shared content.
void damage(const Value& parent, const std::string& parentPlace, const Places& places, const Value& replacement) {
  // Kept for lists, where an undefined replacement fills the slot instead of removing it, so later
  // positions stay right.
  std::size_t index = 0;
  for (const auto& [key, value] : parent.entries()) {
    const auto place = placeOf(parentPlace, parent, key);
    if (!places.contains(place)) {
      damage(value, place, places, replacement);
    } else if (parent.isList()) {
      (*parent.asList())[index] = replacement;
    } else {
      replacement.isUndefined() ? parent.erase(key) : parent.set(key, replacement);
    }
    ++index;
  }
}

Mishap answering(std::string name, std::string_view envelope) {
  // Parses the envelope once, when the mishap is made. `serve` is not called, so the request never
  // reaches the backend.
  return {std::move(name), [envelope = json(envelope)](const HttpRequest& request, auto&) {
            return responseWith(amf::resultFor(messageOf(request), envelope));
          }};
}

}  // namespace

const std::vector<Mishap>& failures() {
  static const std::vector<Mishap> FAILURES{
      {"a fault", [](auto& request, auto&) { return responseWith(amf::faultFor(messageOf(request), nullptr)); }},
      {"garbage", [](auto&, auto&) { return ScriptedHttp::ok(toBytes("<b>Warning</b>: \xFF\xFE <br")); }},
      {"a dead connection", [](auto&, auto&) { return HttpResponse{}; }},
      {"cut off half way",
       [](auto&, auto& serve) {
         HttpResponse response = serve();
         // Rounds down: 5 bytes become 2, and an empty body stays empty.
         response.body.resize(response.body.size() / 2);
         return response;
       }},
      answering("not_authorized", "{'special_error': {'not_authorized': true}}"),
      answering("other special errors", "{'special_error': {'already_authorized': 1, 'system_error': []}}"),
      answering("refused", "{'result': false, 'errors': {'form': [[], 7], 'fields': 'odd', 'points': [null, {}]}}"),
  };
  return FAILURES;
}

std::vector<Mishap> damagesOf(const Value& envelope, std::size_t groups) {
  std::vector<Mishap> damages;
  const auto add = [&](const Places& sort, const std::vector<Change>& changes) {
    // No more groups than places, so none is empty. With 2 groups, five places are dealt as first,
    // third, fifth and second, fourth. `groups` must be at least 1, because the dealing takes a
    // remainder by this size.
    std::vector<std::vector<std::string>> dealt(std::min(groups, sort.size()));
    std::size_t next = 0;
    for (const auto& place : sort) dealt[next++ % dealt.size()].push_back(place);

    for (const auto& group : dealt) {
      for (const Change& change : changes) {
        // `places` is copied because `group` ends with this call, while `change` lives on in its
        // static table.
        damages.push_back({std::string(change.name) + " at " + join(group, " "),
                           [places = Places(group.begin(), group.end()), &change](auto& request, auto& serve) {
                             const Value damaged = envelopeOf(serve());
                             damage(damaged, "", places, change.value);
                             return responseWith(amf::resultFor(messageOf(request), damaged));
                           }});
      }
    }
  };

  Survey survey;
  survey.visit(envelope, "", 0);
  for (const auto& [depth, places] : survey.containers) add(places, containerChanges());
  add(survey.ids, textChanges());
  add(survey.texts, textChanges());
  add(survey.numbers, numberChanges());
  return damages;
}

Value envelopeOf(const HttpResponse& response) {
  return amf::decodeReply(response.body).value;
}

}  // namespace qv::test
