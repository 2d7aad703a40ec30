#pragma once

#include "core/Value.h"

namespace qv::bench {

constexpr char ACCOUNTS_METHOD[] = "UserService.getUserLPrograms";
constexpr int MANY_ACCOUNTS = 1000;

/// The service's answer for a user with `count` accounts: those of the demo user over and over, each a copy with an id
/// and a balance of its own.
Value accountsEnvelope(int count);
/// The same as the body of an HTTP response.
Bytes accountsReply(int count);

}  // namespace qv::bench
