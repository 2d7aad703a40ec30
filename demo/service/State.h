#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "demo/service/Catalog.h"
#include "demo/service/Day.h"
#include "demo/service/Options.h"

namespace qv::demo {

/// A user's account at a loyalty program. Its password is checked when it is entered, and never kept.
struct Account {
  int id = 0;
  Value program;  ///< Of the catalog.
  std::string login;
  Value extraFields;  ///< The texts of the program's further sign-in fields, by name; never a secured one.
  Value values;       ///< Balance, expiry, member class and elite values, as they are sent.
  List activities;    ///< Newest first.
  List pending;       ///< Activities that the next update finds.
  List alerts;
  bool locked = false;  ///< Updates fail until the password is entered again.
};

/// How the calculator orders the programs.
struct Ranking {
  std::string byTotal = "Account";      ///< Or "Trip".
  std::string byAwards = "Redeemable";  ///< Or "Elite".
  std::string awardGoal = "No";         ///< Or "Yes".

  /// Any value that is not one of the above counts as the default.
  static Ranking of(const std::string& byTotal, const std::string& byAwards, const std::string& awardGoal);
};

struct User {
  std::string login;  ///< An e-mail address in lower case.
  std::string password;
  std::string firstName;
  std::string lastName;
  std::string reminderCode;  ///< Empty unless a reminder is outstanding.
  bool alertsToEmail = true;
  bool alertsToDevice = true;
  Ranking ranking;
  std::vector<Account> accounts;
  std::vector<int> registeredBonuses;

  /// The first account at this program, or null.
  const Account* accountAt(const Value& programId) const;
};

/// Random texts that each stand for a user: session cookies, auto-login values.
class Tokens {
public:
  std::string issue(User& user);
  User* owner(const std::string& token) const;
  void revoke(const std::string& token) { owners_.erase(token); }
  void revokeAll(const User& user);

private:
  std::map<std::string, User*> owners_;
};

/// Everything that the service has been told since it started.
struct State {
  explicit State(Options options);

  Day today() const { return Day::of(options.now()); }
  User* userByLogin(const std::string& login);
  /// Makes the user's sessions and auto-login values worthless.
  void signOutEverywhere(const User& user);
  void mail(const User& user, std::string subject, std::string body) const;

  Options options;
  const Catalog catalog;
  std::list<User> users;  ///< A list, because tokens point into it.
  Tokens sessions;
  Tokens autoLogins;
  Value partnerData;
  int lastAccountId = 0;
  int lastAlertId = 0;
  std::vector<int> visitorBonuses;
};

/// Letters and digits that cannot be guessed, nor mistaken for each other.
std::string randomText(std::size_t length);

}  // namespace qv::demo
