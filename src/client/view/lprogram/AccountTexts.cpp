/*
 * Formats an account's balance and its member line for display, with fixed wording where a value
 * is missing.
 */
#include "client/view/lprogram/AccountTexts.h"

#include "client/messages/MessageStore.h"
#include "client/objects/Utils.h"

namespace qv {

std::string balanceText(const Account& account) {
  if (!account.balance().truthy()) return MessageStore::LPV_NOT_PROVIDED;
  return Utils::formatString(account.balance().text());
}

std::string memberLine(const Account& account) {
  const auto known = [](const std::string& text) { return text.empty() ? "???" : text; };
  return known(account.nickname()) + "  -  " + known(account.accountNumber());
}

}  // namespace qv
