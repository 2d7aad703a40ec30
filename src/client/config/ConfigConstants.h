#pragma once

#include <array>
#include <string_view>

/// The named values that the model, the requests and the screens compare against.
namespace qv::ConfigConstants {

// The screen that a web page asks to be opened first.
inline constexpr char START_STATE_MILE_TRACKER[] = "0";
inline constexpr char START_STATE_MILE_TRACKER_SIGN_UP[] = "01";
inline constexpr char START_STATE_MILE_TRACKER_REMINDER[] = "02";
inline constexpr char START_STATE_CALCULATOR[] = "1";
inline constexpr char START_STATE_BONUS[] = "2";

inline constexpr std::array<std::string_view, 5> SUPPORTED_START_STATES{
    START_STATE_MILE_TRACKER, START_STATE_MILE_TRACKER_SIGN_UP, START_STATE_MILE_TRACKER_REMINDER,
    START_STATE_CALCULATOR, START_STATE_BONUS};
inline constexpr std::array<std::string_view, 3> MILE_TRACKER_STATES{
    START_STATE_MILE_TRACKER, START_STATE_MILE_TRACKER_SIGN_UP, START_STATE_MILE_TRACKER_REMINDER};

inline constexpr int LOGIN_STATUS_UNKNOWN = -1;
inline constexpr int LOGIN_STATUS_LOGGED_OUT = 0;
inline constexpr int LOGIN_STATUS_LOGGED_IN = 1;

// What the calculator compares.
inline constexpr char AIRLINES_MODE[] = "AIRLINES_MODE";
inline constexpr char HOTELS_MODE[] = "HOTELS_MODE";

inline constexpr char AWARD_ELITE[] = "elite";
inline constexpr char AWARD_REDEEMABLE[] = "redeemable";

// The categories of partner offers.
inline constexpr char OFFER_TYPE_AIRLINE[] = "Airline";
inline constexpr char OFFER_TYPE_HOTEL[] = "Hotel";
inline constexpr char OFFER_TYPE_CAR_RENTAL[] = "Car Rental";
inline constexpr char OFFER_TYPE_CREDIT_CARD[] = "Credit Card";

// Whose site hosts the widget.
inline constexpr char WEBSITE_TYPE_COMPANY[] = "type1";
inline constexpr char WEBSITE_TYPE_QUORVANE[] = "type2";

/// The session code while the application runs without a connection.
inline constexpr char HASH_OFFLINE[] = "offline";

}  // namespace qv::ConfigConstants
