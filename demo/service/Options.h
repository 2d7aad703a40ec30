#pragma once

#include <functional>
#include <string>

#include "core/Value.h"
#include "demo/service/Exchange.h"

namespace qv::demo {

inline constexpr const char* DEMO_LOGIN = "demo@quorvane.example";
inline constexpr const char* DEMO_PASSWORD = "wanderlust";

/// What a web page passes as its request id to open a calculation or a search that the service has stored.
inline constexpr const char* STORED_FLIGHT_ID = "1001";
inline constexpr const char* STORED_HOTEL_ID = "1002";
inline constexpr const char* STORED_SEARCH_ID = "2001";

struct Options {
  std::string authKey;                       ///< What a handshake must carry; made at random when empty.
  std::string demoPassword = DEMO_PASSWORD;  ///< Of the user DEMO_LOGIN.
  std::function<Date()> now;                 ///< The system's clock when empty.
  std::function<void(const Mail&)> onMail;   ///< Runs inside a request, so it must not call the service.
};

}  // namespace qv::demo
