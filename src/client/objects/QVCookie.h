#pragma once

#include <string>
#include <string_view>

#include "core/Value.h"

/// The few values that are remembered between runs: in the local store of an installed build, or by the hosting web
/// page. A page gives every value back as text.
namespace qv::QVCookie {

inline constexpr char AUTO_LOGIN_VALUE[] = "qv_auto_login_value";

// The calculator's ranking settings.
inline constexpr char BY_TOTAL[] = "qv_byTotal";
inline constexpr char BY_AWARDS[] = "qv_byAwards";
inline constexpr char AWARD_GOAL[] = "qv_awardGoal";

/// True once the welcome screen is not to be shown again.
inline constexpr char SKIP_WELCOME[] = "qv_sw";
/// The id of the partner message that is not to be shown again.
inline constexpr char SKIP_PARTNER_MESSAGE[] = "qv_fx_pa";

/// `value` is a text, a Boolean, or none to forget the key.
void setValueToCookie(std::string_view key, const Value& value);
/// Undefined when nothing is stored.
Value getValueFromCookie(std::string_view key);
/// A record of every stored key and its value.
Value getCookie();
void clearCookie();

/// Stores the ranking settings.
void setCookie(const std::string& byTotal, const std::string& byAwards, const std::string& awardGoal);
/// Sends the ranking settings to the service, and leaves the store alone.
void setParamsToService(const std::string& byTotal, const std::string& byAwards, const std::string& awardGoal);

}  // namespace qv::QVCookie
