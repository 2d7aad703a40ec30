/*
 * Holds the state that requests and screens share for one run. Data of the signed-in user is
 * dropped together in clearUserData, which also moves the generation on. Page tracking needs both
 * a tracker and an id, and these may arrive in either order. Alerts are kept in one record with a
 * key per account. Selected bonuses sit in a map by offer type, and the sums and lists for a
 * program are worked out from it on demand.
 */
#include "client/model/QuorvaneModelLocator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "client/objects/MonthNames.h"
#include "platform/Platform.h"

namespace qv {

using namespace ConfigConstants;

namespace {

std::vector<Month> calendarMonths() {
  std::vector<Month> months;
  for (const auto each : MONTH_NAMES) {
    const std::string name(each);
    // The months stored so far give the number: none before January makes "01", nine before
    // October makes "10".
    const auto number = months.size() + 1;
    const auto digits = (number < 10 ? "0" : "") + std::to_string(number);
    months.push_back({digits, name, digits + " - " + name});
  }
  return months;
}

// Reading and writing alerts must both go through this key: record id 42 is stored under "_42".
std::string alertsKey(const Value& recordId) {
  return "_" + recordId.text();
}

}  // namespace

QuorvaneModelLocator& QuorvaneModelLocator::getInstance() {
  return Scope::get<QuorvaneModelLocator>();
}

QuorvaneModelLocator::QuorvaneModelLocator() : AvailMonth(calendarMonths()) {
  if (Scope::find<QuorvaneModelLocator>()) throw std::logic_error("Only one instance of class enabled");
  const auto* platform = Scope::find<Platform>();
  // Without a platform in the scope, the model counts as running in a web page.
  isStandalone = platform && platform->kind != HostKind::Web;
}

QuorvaneModelLocator::~QuorvaneModelLocator() = default;

void QuorvaneModelLocator::clearUserData() {
  hasConfirmedUser = false;
  for (auto* field : {&lProgramsIds, &lProgramsRecIds, &lPrograms, &dataOfExpandedProgram, &programIDToEdit}) {
    field->set({});
  }
  programsAlerts = Value::record();
  programToEdit.set(nullptr);
  userProfile.set(nullptr);
  clearBonusesData();
  selectedLPId.set(NO_PROGRAM);
  resultData.set({});
  // Compare generations for equality, not order, since the unsigned counter wraps to zero.
  ++userGeneration_;
}

void QuorvaneModelLocator::setStartState(std::string_view state) {
  // The match is exact, so a different letter case also falls back to the default.
  const bool supported = std::count(SUPPORTED_START_STATES.begin(), SUPPORTED_START_STATES.end(), state) > 0;
  startState_ = supported ? state : START_STATE_MILE_TRACKER;
}

void QuorvaneModelLocator::initPartnerData(const PartnerData& partnerData) {
  // An empty name keeps the previous one, whereas a missing message below clears the previous
  // message.
  if (!partnerData.websiteName().empty()) websiteName = partnerData.websiteName();
  setTrackerId(partnerData.trackerId());
  const auto message = partnerData.message();
  partnerMessage.set(message ? std::make_shared<const PartnerMessage>(*message) : nullptr);
  userLPSReceived = false;
  websiteType.set(partnerData.websiteType() == WEBSITE_TYPE_COMPANY ? WEBSITE_TYPE_COMPANY : WEBSITE_TYPE_QUORVANE);
}

bool QuorvaneModelLocator::canTrack() const {
  // An id of a single space counts as no id.
  return tracker_ && !trackerId_.empty() && trackerId_ != " ";
}

void QuorvaneModelLocator::setTrackerId(std::string id) {
  // Returning early for an unchanged id spares the tracker a repeated setAccount.
  if (id == trackerId_) return;
  trackerId_ = std::move(id);
  if (canTrack()) tracker_->setAccount(trackerId_);
}

void QuorvaneModelLocator::setTracker(std::unique_ptr<PageTracker> tracker) {
  tracker_ = std::move(tracker);
  // Passes on an id that was set before the tracker was attached; setTrackerId covers the opposite
  // order.
  if (canTrack()) tracker_->setAccount(trackerId_);
}

void QuorvaneModelLocator::trackPage(std::string_view pageName) {
  if (canTrack()) tracker_->trackPageview(pageName);
}

Value QuorvaneModelLocator::getAlertsByLPId(const Value& recordId) const {
  const Value& alerts = programsAlerts.get()[alertsKey(recordId)];
  // The new list is not stored, so additions to it reach the model only through
  // updateAlertsByLPId.
  return alerts.isArray() ? alerts : Value::list();
}

void QuorvaneModelLocator::updateAlertsByLPId(const Value& recordId, const Value& alerts) {
  // The service may send "no alerts at all" as an empty list.
  if (!programsAlerts->isRecord()) programsAlerts = Value::record();
  programsAlerts->set(alertsKey(recordId), alerts);
}

void QuorvaneModelLocator::removeAlert(const Value& recordId, const Value& alert) {
  const Value alerts = getAlertsByLPId(recordId);
  const auto entries = alerts.entries();
  const auto found = std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.second == alert; });
  if (found == entries.end()) return;
  // In a list, the match's offset among the entries is its position, so the third entry is erased
  // at offset 2. Alerts held under keys are erased by key instead.
  if (auto* list = alerts.asList()) {
    list->erase(list->begin() + (found - entries.begin()));
  } else {
    alerts.erase(found->first);
  }
}

Observable<BonusRadio>* QuorvaneModelLocator::currentRB(std::string_view type) {
  if (type == OFFER_TYPE_HOTEL) return &currentRBHotel;
  if (type == OFFER_TYPE_AIRLINE) return &currentRBAirline;
  if (type == OFFER_TYPE_CAR_RENTAL) return &currentRBCar;
  if (type == OFFER_TYPE_CREDIT_CARD) return &currentRBCredit;
  return nullptr;
}

double QuorvaneModelLocator::getBonus(std::string_view lpId, std::string_view award) const {
  double sum = 0;
  for (const auto& [type, bonus] : bonusesByType) {
    // One NaN or infinite amount would spoil the whole sum, so it is left out: 500, NaN and 250
    // give 750.
    if (bonus.lpId == lpId && bonus.award == award && std::isfinite(bonus.value)) sum += bonus.value;
  }
  return sum;
}

List QuorvaneModelLocator::getBonusesForLP(std::string_view lpId) const {
  List bonuses;
  for (const auto& [type, bonus] : bonusesByType) {
    if (bonus.lpId == lpId) bonuses.push_back(Value::record({{"bonusId", bonus.id}, {"partnerId", bonus.partnerId}}));
  }
  return bonuses;
}

bool QuorvaneModelLocator::isBonusSelected(std::string_view type, int index) const {
  const auto found = bonusesByType.find(type);
  // The same index selected under another program does not count, because the map keeps one bonus
  // per type across all programs.
  return found != bonusesByType.end() && found->second.lpId == selectedLPId.get() && found->second.index == index;
}

void QuorvaneModelLocator::clearBonusesData() {
  bonusLPId_ = bonusAward_ = {};
  bonusesByType.clear();
  for (auto* radio : {&currentRBHotel, &currentRBAirline, &currentRBCar, &currentRBCredit}) radio->set({});
}

}  // namespace qv
