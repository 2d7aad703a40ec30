#pragma once

#include <string>

/// Where the service is, who this client is, and the sizes that are fixed.
namespace qv::Properties {

/// The service's base address, without a trailing slash.
const std::string& domain();
/// The endpoint of every remote call.
std::string gateway();
/// The page that a sign-up is said to come from when no web page hosts the client.
std::string STANDALONE_SIGNUP_URL();

/// The id by which the running host makes itself known to the service.
std::string WIDGET_ID();

inline constexpr char WEB_WIDGET[] = "widget";
inline constexpr char STANDALONE_WIDGET[] = "air";
inline constexpr char IPHONE_WIDGET[] = "iPhone";
inline constexpr char ANDROID_WIDGET[] = "Android";
inline constexpr char BB_WIDGET[] = "BB";
inline constexpr char WINM_WIDGET[] = "WindowM";

// What the name of a remote method begins with.
inline constexpr char AuthService[] = "AuthService.";
inline constexpr char UserService[] = "UserService.";
inline constexpr char widgetService[] = "WidgetService.";
inline constexpr char AlertService[] = "AlertService.";
inline constexpr char PartnerService[] = "PartnerService.";
inline constexpr char contentService[] = "ContentService.";

inline constexpr char RESULT_TYPE_HOTEL[] = "hotel";

// Program logos: at full size, in the program chooser, and in the offer search results.
inline constexpr double imgWidth = 25;
inline constexpr double imgHeight = 19;
inline constexpr double imgWidthSmall = 14;
inline constexpr double imgHeightSmall = 11;
inline constexpr double imgLPLogoWidth = 20;
inline constexpr double imgLPLogoHeight = 20;

inline constexpr double appWidth = 313;
inline constexpr double appHeight = 532;

}  // namespace qv::Properties
