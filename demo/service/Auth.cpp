// Sessions, and the user's own account at the service.

#include <fmt/core.h>

#include "core/Strings.h"
#include "demo/service/Call.h"

namespace qv::demo {
namespace {

constexpr std::size_t SHORTEST_PASSWORD = 6;
constexpr const char* WRONG_PASSWORD = "This is not your password.";
constexpr const char* UNKNOWN_LOGIN = "There is no account with this e-mail address.";

bool isEmailAddress(std::string_view text) {
  const auto parts = split(text, "@");
  return parts.size() == 2 && !parts[0].empty() && contains(parts[1], ".") && !text.ends_with('.') &&
         text.find_first_of(" \t\r\n") == std::string_view::npos;
}

// Adds to the errors collected so far instead of replying, so a form shows a bad password together
// with its other mistakes. The caller names the field, as each form has its own key for the new
// password.
void checkNewPassword(FormErrors& errors, std::string_view key, const std::string& password) {
  if (characterCount(password) < SHORTEST_PASSWORD) {
    errors.field(key, fmt::format("Use at least {} characters.", SHORTEST_PASSWORD));
  }
}

/// The fields that signing up and changing the profile have in common.
struct Profile {
  // Only the place of the login differs between the two calls: signUp passes it first, while
  // changeProfile has the confirming password there and the login second. The names are arguments
  // 2 and 3 in both.
  Profile(const Call& call, std::size_t loginIndex)
      : login(toLower(trim(call.text(loginIndex)))), firstName(trim(call.text(2))), lastName(trim(call.text(3))) {}

  // Reports all wrong fields at once and changes nothing. Callers add their own password errors to
  // the result before they decide.
  FormErrors check(const Call& call) const {
    FormErrors errors;
    const User* holder = call.state.userByLogin(login);
    if (!isEmailAddress(login)) errors.field("userName", "Enter a valid e-mail address.");
    // A user may keep their own address, so a holder counts as a conflict only when it is someone
    // else. On signing up there is no current user, and any holder is a conflict.
    if (holder && holder != call.user()) errors.field("userName", "This e-mail address is already registered.");
    if (firstName.empty()) errors.field("userFirstName", "Enter your first name.");
    if (lastName.empty()) errors.field("userLastName", "Enter your last name.");
    return errors;
  }

  // Call it only once check has found no errors, since nothing is tested here.
  void applyTo(User& user) const {
    user.login = login;
    user.firstName = firstName;
    user.lastName = lastName;
  }

  std::string login;
  std::string firstName;
  std::string lastName;
};

void endSession(Call& call) {
  call.state.sessions.revoke(call.session);
  call.session.clear();
}

// Reads the current user when it is called, so a caller that changes the session must do that
// first. An empty `autoLogin` tells the client that there is nothing to remember.
Value sessionReply(const Call& call, const std::string& autoLogin) {
  return success(Value::record({
      {"auth", Value::record({{"is_login", call.user() != nullptr}, {"auto_login_value", autoLogin}})},
      {"partner_data", call.state.partnerData},
      {"settings", Value::record({{"show_gift", true}})},
  }));
}

// A session that already exists wins over the remembered login, which is used only when nobody is
// signed in. The value goes back to the client only if it belongs to the user who is now signed
// in: with a session of one user and a remembered login of another, the session stays and the
// value comes back empty.
Value startupData(Call& call) {
  User* remembered = call.state.autoLogins.owner(call.text(2));
  if (remembered && !call.user()) call.session = call.state.sessions.issue(*remembered);
  return sessionReply(call, remembered && remembered == call.user() ? call.text(2) : "");
}

Value loginWidget(Call& call) {
  FormErrors errors;
  if (!isEmailAddress(trim(call.text(0)))) errors.field("userName", "Enter a valid e-mail address.");
  if (call.text(1).empty()) errors.field("userPassword", "Enter your password.");
  if (errors.any()) return errors.reply();

  User* user = call.state.userByLogin(call.text(0));
  // One reply covers both an unknown address and a wrong password.
  if (!user || user->password != call.text(1)) {
    return errors.form("The e-mail address or the password is wrong.")
        .field("userPassword", "Check your password.")
        .reply();
  }
  // The old session has to end before the new one is issued, because endSession revokes and clears
  // whatever call.session holds at that moment.
  endSession(call);
  call.session = call.state.sessions.issue(*user);
  return sessionReply(call, call.argument(2).truthy() ? call.state.autoLogins.issue(*user) : "");
}

// Unlike startupData, this switches to the owner of the value even when another user is signed in.
// The value is not renewed: the client gets back the one it sent.
Value autoLogin(Call& call) {
  User* user = call.state.autoLogins.owner(call.text(0));
  if (!user) return refusal("Please sign in again.");
  if (user != call.user()) call.session = call.state.sessions.issue(*user);
  return success(Value::record({{"autoLoginValue", call.text(0)}}));
}

Value logout(Call& call) {
  // The remembered login goes too, or the next startupData with it would sign the user in again.
  call.state.autoLogins.revoke(call.text(0));
  endSession(call);
  return success();
}

// Creates the account but opens no session, so the new user still has to sign in.
Value signUp(Call& call) {
  if (call.user()) return specialError("already_authorized");
  const Profile profile(call, 0);
  FormErrors errors = profile.check(call);
  checkNewPassword(errors, "userPassword", call.text(1));
  if (errors.any()) return errors.reply();

  // The user is added only after every check has passed; applyTo then fills in the login and the
  // names.
  User& user = call.state.users.emplace_back(User{.password = call.text(1)});
  profile.applyTo(user);
  call.state.mail(user, "Welcome to Quorvane",
                  fmt::format("Hello {}, your account is ready. Add your first loyalty program.", user.firstName));
  return success();
}

Value reminderUser(Call& call) {
  User* user = call.state.userByLogin(call.text(0));
  if (!user) return FormErrors().field("userName", UNKNOWN_LOGIN).reply();
  // A new code replaces the one before, so only the latest mail can be used.
  user->reminderCode = randomText(8);
  const std::string page = call.request.header("origin");
  const std::string link = page.empty() ? "" : fmt::format("Open {}/?reminder={}\n", page, user->reminderCode);
  call.state.mail(*user, "Choose a new password", link + "Your reminder code: " + user->reminderCode);
  return success();
}

Value setRemindedUserPass(Call& call) {
  FormErrors errors;
  User* user = call.state.userByLogin(call.text(0));
  if (!user) {
    errors.field("userName", UNKNOWN_LOGIN);
  } else if (user->reminderCode.empty() || user->reminderCode != trim(call.text(2))) {
    errors.field("reminderCode", "This code is wrong, or has been used already.");
  }
  checkNewPassword(errors, "userPassword", call.text(1));
  if (errors.any()) return errors.reply();

  user->password = call.text(1);
  // Clearing the code makes it good for one use only.
  user->reminderCode.clear();
  call.state.signOutEverywhere(*user);
  return success();
}

// Dereferences call.user() without a test, as the other Access::Users methods do, so they all
// depend on that entry in METHODS.
Value getProfile(Call& call) {
  const User& user = *call.user();
  return success(Value::record({{"account_login", user.login},
                                {"profile_first_name", user.firstName},
                                {"profile_last_name", user.lastName}}),
                 "profile");
}

Value changeProfile(Call& call) {
  const Profile profile(call, 1);
  FormErrors errors = profile.check(call);
  // Checked after the profile, so that a wrong password and wrong fields are reported together.
  if (call.text(0) != call.user()->password) errors.field("confirmPassword", WRONG_PASSWORD);
  if (errors.any()) return errors.reply();
  profile.applyTo(*call.user());
  return success();
}

Value changePassword(Call& call) {
  FormErrors errors;
  if (call.text(0) != call.user()->password) errors.field("oldPassword", WRONG_PASSWORD);
  checkNewPassword(errors, "newPassword", call.text(1));
  if (errors.any()) return errors.reply();
  call.user()->password = call.text(1);
  return success();
}

Value deleteProfile(Call& call) {
  const User& user = *call.user();
  if (call.text(0) != user.password) return FormErrors().field("confirmPassword", WRONG_PASSWORD).reply();
  // The mail and the signing out both need the user, so they come before the removal, after which
  // `user` refers to nothing.
  call.state.mail(user, "Your account has been removed", "We have deleted your profile and all your accounts.");
  call.state.signOutEverywhere(user);
  // Compares addresses, not contents, so exactly this entry is removed.
  call.state.users.remove_if([&](const User& other) { return &other == &user; });
  endSession(call);
  return success();
}

// Links each name that a client can call to its function and to who may call it. A method that
// uses call.user() without a test belongs under Access::Users.
constexpr Method METHODS[] = {
    {"WidgetService.startupData", Access::Anyone, startupData},
    {"WidgetService.loginWidget", Access::Anyone, loginWidget},
    {"AuthService.autoLogin", Access::Anyone, autoLogin},
    {"AuthService.logout", Access::Anyone, logout},
    {"AuthService.isAuthenticated", Access::Anyone, [](Call& call) { return success(call.user() != nullptr); }},
    {"AuthService.setDeviceType", Access::Anyone, [](Call&) { return success(); }},
    {"AuthService.signUp", Access::Anyone, signUp},
    {"AuthService.reminderUser", Access::Anyone, reminderUser},
    {"AuthService.setRemindedUserPass", Access::Anyone, setRemindedUserPass},
    {"PartnerService.getPartnerData", Access::Anyone, [](Call& call) { return success(call.state.partnerData); }},
    {"UserService.getProfile", Access::Users, getProfile},
    {"UserService.changeProfile", Access::Users, changeProfile},
    {"UserService.changePassword", Access::Users, changePassword},
    {"UserService.deleteProfile", Access::Users, deleteProfile},
};

}  // namespace

// The span points into a static array, so it stays valid for as long as the program runs.
std::span<const Method> authMethods() {
  return METHODS;
}

}  // namespace qv::demo
