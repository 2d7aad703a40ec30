/*
 * Checks an e-mail address by its shape alone, and enlists the rules for e-mail and new-password
 * rows in a caller's form. The rules keep references to the rows, so the rows have to live as long
 * as the form uses them.
 */
#include "client/view/account/profile/Credentials.h"

#include <algorithm>

#include "client/messages/MessageStore.h"
#include "core/Strings.h"

namespace qv {
namespace {

/// Names between dots, none of them empty or holding a blank or a character that sets addresses apart.
bool isDotted(const std::string& text, std::size_t leastNames) {
  const auto names = split(text, ".");
  return names.size() >= leastNames && std::none_of(names.begin(), names.end(), [](const std::string& name) {
           return name.empty() || name.find_first_of(" \t\r\n()<>[],;:\\\"") != std::string::npos;
         });
}

}  // namespace

bool isEmailAddress(std::string_view text) {
  const auto parts = split(text, "@");
  return parts.size() == 2 && isDotted(parts[0], 1) && isDotted(parts[1], 2);
}

void enlistEmail(Form& form, FormItem& row) {
  form.field(row, "userName").check([&row] { return isEmailAddress(row.text()); }, MessageStore::LF_INVALID_EMAIL);
}

void enlistNewPassword(Form& form, FormItem& password, FormItem& confirmation, std::function<bool()> confirms) {
  const auto agree = [&password, &confirmation, confirms] {
    // An empty confirmation counts as agreeing here, so that it is reported as empty by its own
    // required rule and not as a mismatch.
    return !confirms() || confirmation.text().empty() || confirmation.text() == password.text();
  };
  form.field(password, "userPassword")
      .check(agree, MessageStore::LF_INVALID_CONFIRMATION)
      .required(MessageStore::LF_EMPTY_PASSWORD);
  form.field(confirmation)
      .when(confirms)
      .required(MessageStore::LF_EMPTY_CONFIRMATION)
      .check(agree, MessageStore::LF_INVALID_CONFIRMATION);
}

}  // namespace qv
