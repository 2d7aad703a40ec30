/*
 * Holds what the service remembers while it runs: users, their tokens and their program accounts,
 * with lookups over them. Construction fills in missing options, then creates the demo user from
 * the catalog. Tokens map random texts to pointers at the users in the state's list, so finding a
 * session's user is one lookup, and signing out means erasing entries.
 */
#include "demo/service/State.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "core/Strings.h"
#include "demo/service/Accounts.h"

namespace qv::demo {
namespace {

Date systemNow() {
  return {std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

}  // namespace

Ranking Ranking::of(const std::string& byTotal, const std::string& byAwards, const std::string& awardGoal) {
  Ranking ranking;
  if (byTotal == "Trip") ranking.byTotal = byTotal;
  if (byAwards == "Elite") ranking.byAwards = byAwards;
  if (awardGoal == "Yes") ranking.awardGoal = awardGoal;
  return ranking;
}

const Account* User::accountAt(const Value& programId) const {
  const auto found =
      std::ranges::find_if(accounts, [&](const Account& account) { return account.program["id"] == programId; });
  return found == accounts.end() ? nullptr : &*found;
}

std::string Tokens::issue(User& user) {
  std::string token = randomText(32);
  owners_[token] = &user;
  return token;
}

User* Tokens::owner(const std::string& token) const {
  const auto found = owners_.find(token);
  return found == owners_.end() ? nullptr : found->second;
}

void Tokens::revokeAll(const User& user) {
  // Users are compared by address: pass the one from the state's list, not a copy, or nothing is
  // erased.
  std::erase_if(owners_, [&](const auto& entry) { return entry.second == &user; });
}

State::State(Options given)
    : options(std::move(given)),
      partnerData(Value::record({{"website_name", "Quorvane"},
                                 {"website_google_code", ""},
                                 {"website_api_type", "type2"},
                                 {"widget_header_url", "/images/header.svg"}})) {
  if (options.authKey.empty()) options.authKey = randomText(28);
  // This must precede the accounts below: today() calls options.now, and an empty std::function
  // throws.
  if (!options.now) options.now = systemNow;

  User& demo = users.emplace_back(User{.login = DEMO_LOGIN,
                                       .password = options.demoPassword,
                                       .firstName = catalog.demoUser["firstName"].text(),
                                       .lastName = catalog.demoUser["lastName"].text()});
  for (const Value& seed : catalog.demoUser["accounts"].items()) demo.accounts.push_back(makeAccount(*this, seed));
}

User* State::userByLogin(const std::string& login) {
  // Stored logins are in lower case, so the entered text is trimmed and lowered to match.
  const auto found = std::ranges::find(users, toLower(trim(login)), &User::login);
  return found == users.end() ? nullptr : &*found;
}

void State::signOutEverywhere(const User& user) {
  sessions.revokeAll(user);
  autoLogins.revokeAll(user);
}

void State::mail(const User& user, std::string subject, std::string body) const {
  // Without a handler the mail is dropped.
  if (options.onMail) options.onMail({user.login, std::move(subject), std::move(body)});
}

std::string randomText(std::size_t length) {
  constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::random_device random;
  std::string text(length, ' ');
  // The alphabet has 32 characters, which divides the device's 32-bit range evenly, so each is
  // equally likely and adds 5 bits: a token of 32 characters has 160.
  for (char& letter : text) letter = alphabet[random() % alphabet.size()];
  return text;
}

}  // namespace qv::demo
