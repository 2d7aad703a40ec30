/*
 * Keeps settings in one of two places: the local store when the build is standalone, otherwise the
 * hosting page. Reads and writes both choose through localStore() and page(), of which at most one
 * gives a pointer. With neither at hand, a write does nothing and a read gives an empty record.
 */
#include "client/objects/QVCookie.h"

#include "client/controller/QuorvaneEvent.h"
#include "client/model/QuorvaneModelLocator.h"
#include "core/Strings.h"
#include "platform/Platform.h"

namespace qv::QVCookie {
namespace {

KeyValueStore* localStore() {
  return QuorvaneModelLocator::getInstance().isStandalone ? Platform::current().store : nullptr;
}

PageBridge* page() {
  return QuorvaneModelLocator::getInstance().isStandalone ? nullptr : Platform::current().page;
}

/// Reads "key=value; key=value". A value may hold "=" itself, as a padded auto-login value does.
Value parseSettings(const std::string& text) {
  const auto settings = Value::record();
  for (const auto& pair : split(text, "; ")) {
    if (pair.empty()) continue;
    // Only the first "=" divides: "a=b==" gives key "a" and value "b==". Without any "=", the
    // whole pair becomes a key with an undefined value.
    const auto equals = pair.find('=');
    settings.set(pair.substr(0, equals), equals == std::string::npos ? Value() : Value(pair.substr(equals + 1)));
  }
  return settings;
}

void write(const Value& changes) {
  if (auto* store = localStore()) {
    store->write(changes);
  } else if (auto* bridge = page()) {
    // The store takes all changes in one call, whereas the page gets one call for each key.
    for (const auto& [key, value] : changes.entries()) bridge->call("setSettings", {key, value, 1});
  }
}

}  // namespace

void setValueToCookie(std::string_view key, const Value& value) {
  // Undefined and null both go out as null.
  write(Value::record({{key, value.isNone() ? nullptr : value}}));
}

Value getValueFromCookie(std::string_view key) {
  return getCookie()[key];
}

Value getCookie() {
  if (auto* store = localStore()) return store->read();
  if (auto* bridge = page()) return parseSettings(bridge->call("getSettings").text());
  return Value::record();
}

void clearCookie() {
  if (auto* store = localStore()) return store->clear();
  // A page has no way to remove a key.
  const auto blanks = Value::record();
  // The keys are read back first because only those present need blanking; they are overwritten
  // with empty text, not removed.
  for (const auto& [key, value] : getCookie().entries()) blanks.set(key, "");
  write(blanks);
}

void setCookie(const std::string& byTotal, const std::string& byAwards, const std::string& awardGoal) {
  write(Value::record({{BY_TOTAL, byTotal}, {BY_AWARDS, byAwards}, {AWARD_GOAL, awardGoal}}));
}

void setParamsToService(const std::string& byTotal, const std::string& byAwards, const std::string& awardGoal) {
  // These names lack the "qv_" prefix under which setCookie() stores the same three values.
  const auto settings = Value::record({{"byTotal", byTotal}, {"byAwards", byAwards}, {"awardGoal", awardGoal}});
  QuorvaneEvent(QuorvaneEvent::SAVE_ADVANCED_SETTINGS, settings).dispatch();
}

}  // namespace qv::QVCookie
