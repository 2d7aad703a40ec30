/*
 * Reads session records and derives changed copies of them.
 */
#include "client/objects/SessionData.h"

#include "core/Strings.h"

namespace qv {

std::optional<PartnerMessage> PartnerData::message() const {
  const Value& message = record["message"];
  if (!message.isRecord()) return std::nullopt;
  return PartnerMessage{message["id"].text(), message["title"].text(), message["content"].text()};
}

bool SessionData::grantsAutoLogin() const {
  // A value of blanks alone is truthy, so the trimmed text is tested too.
  return autoLoginValue().truthy() && !trim(autoLoginValue().text()).empty();
}

SessionData SessionData::withAutoLoginValue(const Value& value) const {
  // Views share their record; without the clone, this session would change as well.
  const Value copy = record.clone();
  if (value.isNone()) {
    copy["auth"].erase(AUTO_LOGIN_KEY);
  } else {
    copy["auth"].set(AUTO_LOGIN_KEY, value);
  }
  return SessionData{copy};
}

// The first other record that has the flag decides; without one the answer is true.
bool SessionData::showGift() const {
  // The flag stands in a record of its own, whose key is the service's choice.
  for (const auto& [key, settings] : record.entries()) {
    if (key != "auth" && key != "partner_data" && settings.has("show_gift")) return settings["show_gift"].truthy();
  }
  return true;
}

}  // namespace qv
