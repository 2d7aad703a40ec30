#pragma once

#include <string>

#include "client/objects/Account.h"

// The wording that an account's row and its card share.

namespace qv {

/// The balance with its digits grouped; the not-provided text for none, or for the number 0.
std::string balanceText(const Account& account);
/// The nickname and the account number, with "???" for one that is missing.
std::string memberLine(const Account& account);

}  // namespace qv
