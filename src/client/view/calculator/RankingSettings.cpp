/*
 * Reads the three ranking choices from a service answer or from the cookie store, and writes them
 * back to that store.
 */
#include "client/view/calculator/RankingSettings.h"

#include "client/objects/QVCookie.h"

namespace qv {

RankingSettings RankingSettings::fromAnswer(const Value& data) {
  return {data["by_total"].text(), data["by_awards"].text(), data["award_goal"].text()};
}

RankingSettings RankingSettings::stored() {
  using namespace QVCookie;
  const Value all = getCookie();
  // An empty award goal counts as nothing stored, so all three choices fall back to their defaults
  // together.
  if (all[AWARD_GOAL].text().empty()) return {};
  return {all[BY_TOTAL].text(), all[BY_AWARDS].text(), all[AWARD_GOAL].text()};
}

void RankingSettings::store() const {
  QVCookie::setCookie(byTotal, byAwards, awardGoal);
}

}  // namespace qv
