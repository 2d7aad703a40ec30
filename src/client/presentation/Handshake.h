#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Http.h"

// The exchange with the partner gateway that gives a run its session code.

namespace qv {

/// `forceSessionReset` asks the gateway to drop the session of a user who signed out while offline.
HttpRequest makeHandshakeRequest(bool forceSessionReset);

/// The session code of an answer: empty when it names none, and nothing when it is markup that is not well-formed.
std::optional<std::string> readSessionCode(std::string_view answer);

}  // namespace qv
