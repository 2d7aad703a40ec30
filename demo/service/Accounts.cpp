// The tracked accounts and their alerts.

#include "demo/service/Accounts.h"

#include <algorithm>

#include "core/Strings.h"
#include "demo/service/Call.h"
#include "demo/service/Offers.h"

namespace qv::demo {
namespace {

constexpr const char* OUT_OF_ORDER = "This program's site cannot be read at the moment.";

// Turns a relative age into a date: 3 daysAgo on 10 May becomes 7 May. The work is done on a
// clone, because the seed would otherwise lose its "daysAgo".
Value makeActivity(const Value& seed, Day today) {
  const Value activity = seed.clone();
  activity.erase("daysAgo");
  activity.set("date", (today + -seed["daysAgo"].integer()).iso());
  return activity;
}

Value programRecord(const Catalog& catalog, const Value& program) {
  const Value record = programSummary(program);
  record.set("type", program["unit"]);
  // A missing entry is sent as the text "null", not as a null value.
  for (const char* key : {"milesDesc", "website", "phone"}) record.set(key, program.has(key) ? program[key] : "null");
  // Each kind gets a flag, true or false, so the client finds the key even where the program lacks
  // that level.
  for (const char* kind : ELITE_KINDS) record.set(kind, includes(program["elite"], kind));
  // The program holds just the id of its alliance, which is replaced here by the alliance's full
  // entry.
  if (program.has("alliance")) record.set("alliance", byId(catalog.alliances, program["alliance"]));
  return record;
}

// The one form in which an account is sent in full, shared by the list of accounts and by the
// replies to an edit and an update.
Value accountRecord(const Catalog& catalog, const Account& account) {
  return Value::record({{"recID", account.id},
                        {"program", programRecord(catalog, account.program)},
                        {"userValues", account.values},
                        {"milestones", Value::list(account.program["milestones"].items())},
                        {"memberClasses", Value::list(memberClassesOf(account.program))},
                        {"activities", Value::list(account.activities)}});
}

// Without a text this describes a blank field for a new account. getUserLPInfo() passes the stored
// text instead.
Value fieldDescriptor(const Value& field, const std::string& text = "") {
  return Value::record({{"name", field["name"]},
                        {"label", field["label"]},
                        {"required", field["required"].truthy()},
                        {"enabled", true},
                        {"secured", field["secured"].truthy()},
                        {"value", text}});
}

std::string tagsOf(const Value& program) {
  // The tag stands between bars, and a program without tags gives an empty text.
  return program["noPassword"].truthy() ? "|no_password|" : "";
}

/// What the program's own site would say to the login, password and extra fields that follow a call's first argument.
FormErrors checkSignIn(const Call& call, const Value& program, const Account* edited = nullptr) {
  // Errors are collected instead of ending at the first, so that a form gets all its marks in one
  // reply. Argument 1 is the login, 2 the password and 3 the record of extra fields.
  FormErrors errors;
  const std::string login = call.text(1);
  if (login.empty()) errors.field("authUserName", "Enter your member number or login.");
  // The login "unknown", and the password "wrong" below, are there to bring about a refusal on
  // purpose.
  if (login == "unknown") errors.field("authUserName", "The program knows no such member.");
  for (const Account& other : call.user()->accounts) {
    // Addresses are compared, so `edited` has to point into this same list, as it does when it
    // comes from onOwnAccount(). Without the exception, saving an account with its login unchanged
    // would be refused as a duplicate. The same login at another program is allowed.
    if (&other != edited && other.program == program && other.login == login) {
      errors.field("authUserName", "You already track this account.");
    }
  }
  if (!program["noPassword"].truthy()) {
    if (call.text(2).empty()) errors.field("authPassword", "Enter your password.");
    if (call.text(2) == "wrong") errors.field("authPassword", "The program did not accept this password.");
  }
  for (const Value& field : program["fields"].items()) {
    const std::string name = field["name"].text();
    const std::string text = call.argument(3)[name].text();
    if (text.empty()) {
      // An empty optional field passes, and skips the check of its digits as well.
      if (field["required"].truthy()) errors.field("authAdditional." + name, "This field is required");
    } else if (field.has("digits") && (!isDigits(text) || std::ssize(text) != field["digits"].integer())) {
      // With 4 digits asked for, "0123" passes while "123" and "12a4" are refused.
      errors.field("authAdditional." + name, "Enter " + field["digits"].text() + " digits.");
    }
  }
  // Added last and only on top of other errors, so a sign-in without faults leaves the result
  // empty and any() false.
  if (errors.any()) errors.form("We could not sign in to " + program["name"].text() + ". Check the marked fields.");
  return errors;
}

// Stores what checkSignIn() has accepted, and so has to run after it. The password is checked but
// not kept.
void keepSignIn(const Call& call, Account& account) {
  account.login = call.text(1);
  // The number shown with the account follows its login, so both change together.
  account.values.set("accountNumber", account.login);
  account.locked = false;
  // Starts from an empty record, so that no text from an earlier sign-in stays behind.
  account.extraFields = Value::record();
  for (const Value& field : account.program["fields"].items()) {
    const std::string name = field["name"].text();
    // Secured fields are left out, so their text is not stored with the account.
    if (!field["secured"].truthy()) account.extraFields.set(name, call.argument(3)[name].text());
  }
}

Value getUserLPrograms(Call& call) {
  const auto record = [&](const Account& account) { return accountRecord(call.catalog(), account); };
  return success(listOf(call.user()->accounts, record), "programs");
}

Value getAvailUserLProgram(Call& call) {
  const Value entries = Value::list();
  for (const Value& program : programsByName(call.catalog())) {
    // addUserLPInfo() refuses the same programs, so the list offers none that cannot be added for
    // this reason.
    if (program["untrackable"].truthy()) continue;
    const Value entry = Value::record({{"lProgram_id", program["id"]},
                                       {"lProgram_name", program["name"]},
                                       {"lProgram_login_page", program["loginPage"]},
                                       {"lProgram_OOO", program["outOfOrder"].integer()},
                                       {"lProgram_tags", tagsOf(program)}});
    if (program.has("fields")) {
      // The lambda is needed because fieldDescriptor() has a default argument, which is lost when
      // a function is passed by name.
      const Value fields = listOf(program["fields"].items(), [](const Value& field) { return fieldDescriptor(field); });
      entry.set("fields", Value::record({{"additional", fields}}));
    }
    entries.push(entry);
  }
  return success(entries, "programs");
}

Value addUserLPInfo(Call& call) {
  const Value program = byId(call.catalog().programs, call.argument(0));
  // An id that is not in the catalog gives a value that isNone(), and gets the same reply as a
  // program that cannot be tracked.
  if (program.isNone() || program["untrackable"].truthy()) {
    return FormErrors().field("programId", "Choose a program from the list.").reply();
  }
  // Returns before an id is drawn or an account made, so a refused form leaves no trace in the
  // state.
  if (const FormErrors errors = checkSignIn(call, program); errors.any()) return errors.reply();

  // A program that is out of order starts with a bare record, without the sample data of a new
  // account. The clone keeps the next line from writing the program into the catalog.
  const Value seed = program["outOfOrder"].truthy() ? Value::record() : call.catalog().newAccount.clone();
  seed.set("program", program["id"]);
  Account account = makeAccount(call.state, seed);
  account.values.set("nickname", call.user()->firstName);
  // Has to follow makeAccount(), which takes its login and account number from the seed. This puts
  // in the ones that the user typed.
  keepSignIn(call, account);
  call.user()->accounts.push_back(account);
  return success(Value::record({{"recID", account.id}}));
}

// Describes the sign-in form for an account that exists, filled with the stored texts.
// keepSignIn() does not store secured fields, so what was typed there does not come back.
Value getUserLPInfo(Call&, Account& account) {
  const Value fields = Value::record();
  for (const Value& field : account.program["fields"].items()) {
    const std::string name = field["name"].text();
    fields.set(name, fieldDescriptor(field, account.extraFields[name].text()));
  }
  return success(Value::record({{"progID", account.program["id"]},
                                {"progName", account.program["name"]},
                                {"progLogin", account.login},
                                {"progAdditional", fields},
                                {"progOOO", account.program["outOfOrder"].integer()},
                                {"progTags", tagsOf(account.program)}}));
}

Value updateUserLPInfo(Call& call, Account& account) {
  // Passes the account itself, so that it does not count as its own duplicate.
  if (const FormErrors errors = checkSignIn(call, account.program, &account); errors.any()) return errors.reply();
  // Has to come before keepSignIn(), which clears `locked`. Alerts of an account that was not
  // locked stay.
  if (account.locked) account.alerts.clear();
  keepSignIn(call, account);
  return success(Value::record({{"userTotal", accountRecord(call.catalog(), account)}}));
}

// Brings in the activities that wait in `pending`. Both refusals come first and leave them
// waiting, so they arrive with the first update that succeeds.
Value updateUserTotal(Call& call, Account& account) {
  if (account.program["outOfOrder"].truthy()) return FormErrors().form(OUT_OF_ORDER).reply();
  if (account.locked) {
    return FormErrors().field("authPassword", "The program no longer accepts your password. Edit the account.").reply();
  }
  // The exchange empties `pending` while its old content is walked through, so a second update
  // adds nothing twice.
  for (const Value& seed : std::exchange(account.pending, {})) {
    // Each one goes to the front: with A and B pending, the list then starts with B, A.
    account.activities.insert(account.activities.begin(), makeActivity(seed, call.state.today()));
    // A missing balance counts as 0. From 1000, two activities of 250 and -100 lead to 1150.
    account.values.set("userTotal", account.values["userTotal"].numberOr(0) + seed["total"].number());
  }
  const Value record = accountRecord(call.catalog(), account);
  // The key is left out when there is no offer, instead of being sent empty.
  if (const Value best = bestOfferOf(call.catalog(), account.program); best.truthy()) record.set("bestOffer", best);
  return success(record, "userTotal");
}

Value deleteUserLPInfo(Call& call, Account& account) {
  // The id is copied into the lambda because `account` refers to an element of this list, which
  // erase_if() moves or destroys. `account` must not be used after this line.
  std::erase_if(call.user()->accounts, [id = account.id](const Account& other) { return other.id == id; });
  return success();
}

Value getBestPartnerOffer(Call& call, Account& account) {
  return success(bestOfferOf(call.catalog(), account.program));
}

// With alerts to the device switched off the list is empty, but the alerts stay with the account
// and show again once it is switched on.
Value alertsOf(const User& user, const Account& account) {
  return Value::list(user.alertsToDevice ? account.alerts : List{});
}

Value getProgramAlerts(Call& call, Account& account) {
  return success(alertsOf(*call.user(), account));
}

Value getAllAlerts(Call& call) {
  const Value byAccount = Value::record();
  for (const Account& account : call.user()->accounts) {
    // Accounts without alerts get no key, so the record may be empty.
    if (const Value alerts = alertsOf(*call.user(), account); alerts.size() > 0)
      byAccount.set(keyOf(account.id), alerts);
  }
  return success(byAccount);
}

Value dismissAlert(Call& call) {
  // The call names just the alert, so the caller's accounts are all searched. An id that is not
  // found changes nothing and still succeeds, so dismissing twice is harmless.
  for (Account& account : call.user()->accounts) {
    std::erase_if(account.alerts,
                  [&](const Value& alert) { return looselyEqual(alert["alert_id"], call.argument(0)); });
  }
  return success();
}

Value getAlertSettings(Call& call) {
  const User& user = *call.user();
  // int{} sends the switches as 1 and 0 instead of true and false.
  return success(
      Value::record({{"alerts_to_email", int{user.alertsToEmail}}, {"alerts_to_device", int{user.alertsToDevice}}}));
}

Value setAlertSettings(Call& call) {
  // The first argument is for e-mail and the second for the device, the same order as in
  // getAlertSettings().
  call.user()->alertsToEmail = call.argument(0).truthy();
  call.user()->alertsToDevice = call.argument(1).truthy();
  return success();
}

/// A method whose first argument is the record id of one of the caller's own accounts.
template <Value (*answer)(Call&, Account&)>
Value onOwnAccount(Call& call) {
  // The handler is a template argument, so each use is a plain function that fits the table below.
  // The handler gets a reference into the user's own list, which lets its changes last.
  for (Account& account : call.user()->accounts) {
    // Returns straight from the loop, which is what allows deleteUserLPInfo() to erase from the
    // list being walked.
    if (looselyEqual(account.id, call.argument(0))) return answer(call, account);
  }
  // An id of another user and one that does not exist get the same answer.
  return specialError("access_denied", "This is not one of your accounts.");
}

// Ties the names used in calls to the functions above. These dereference call.user() without a
// check, and so rely on Access::Users to let in signed-in callers alone.
constexpr Method METHODS[] = {
    {"UserService.getUserLPrograms", Access::Users, getUserLPrograms},
    {"UserService.getAvailUserLProgram", Access::Users, getAvailUserLProgram},
    {"UserService.addUserLPInfo", Access::Users, addUserLPInfo},
    {"UserService.getUserLPInfo", Access::Users, onOwnAccount<getUserLPInfo>},
    {"UserService.updateUserLPInfo", Access::Users, onOwnAccount<updateUserLPInfo>},
    {"UserService.updateUserTotal", Access::Users, onOwnAccount<updateUserTotal>},
    {"UserService.deleteUserLPInfo", Access::Users, onOwnAccount<deleteUserLPInfo>},
    {"WidgetService.getBestPartnerOffer", Access::Users, onOwnAccount<getBestPartnerOffer>},
    {"AlertService.getProgramAlerts", Access::Users, onOwnAccount<getProgramAlerts>},
    {"AlertService.getAllAlerts", Access::Users, getAllAlerts},
    {"AlertService.dismissAlert", Access::Users, dismissAlert},
    {"UserService.getAlertSettings", Access::Users, getAlertSettings},
    {"UserService.setAlertSettings", Access::Users, setAlertSettings},
};

}  // namespace

// Builds an account from a seed whose times are relative, and turns them into dates counted from
// the state's today. Ids come from counters in the state, which are raised before use, so the
// first is one above the starting value. The caller still has to add the account to a user.
Account makeAccount(State& state, const Value& seed) {
  const Day today = state.today();
  Account account{.id = ++state.lastAccountId,
                  .program = byId(state.catalog.programs, seed["program"]),
                  .login = seed["login"].text(),
                  .extraFields = seed["extraFields"],
                  .values = seed.has("values") ? seed["values"].clone() : Value::record(),
                  .pending = seed["pending"].items(),
                  .locked = seed["locked"].truthy()};

  // Worked out ahead of the check because the alerts below use it as well. 30 days from 1 June
  // give 1 July.
  const std::string expiry = (today + seed["expiresInDays"].integer()).iso();
  // Set after the values were cloned, so the login replaces an account number that the seed's
  // values may hold.
  account.values.set("accountNumber", account.login);
  if (seed.has("expiresInDays")) account.values.set("expDate", expiry);
  if (seed.has("memberForDays")) account.values.set("memberSince", (today + -seed["memberForDays"].integer()).iso());
  // Keeps the order of the seed, while updateUserTotal() puts later activities in front.
  for (const Value& activity : seed["activities"].items()) account.activities.push_back(makeActivity(activity, today));
  for (const Value& alert : seed["alerts"].items()) {
    account.alerts.push_back(
        Value::record({{"alert_id", ++state.lastAlertId},
                       {"alert_title", alert["title"]},
                       {"alert_desc", alert["desc"]},
                       {"alert_message", replaceAll(alert["message"].text(), "{expiry}", expiry)}}));
  }
  return account;
}

// A view of the static table, which stays valid for as long as the program runs.
std::span<const Method> accountMethods() {
  return METHODS;
}

}  // namespace qv::demo
