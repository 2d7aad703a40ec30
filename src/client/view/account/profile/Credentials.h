#pragma once

#include <functional>
#include <string_view>

#include "client/view/custcomps/Form.h"
#include "client/view/custcomps/FormItem.h"

// The checks that every form with an e-mail address or a new password shares.

namespace qv {

/// A local part, an at sign, and a domain of two names or more.
bool isEmailAddress(std::string_view text);

/// Enlists a row that must hold an e-mail address, under the service's key for the user's name.
void enlistEmail(Form& form, FormItem& row);

/// Enlists a new password and its confirmation, which counts while `confirms` holds. When the two differ, both say so.
void enlistNewPassword(
    Form& form, FormItem& password, FormItem& confirmation, std::function<bool()> confirms = [] { return true; });

}  // namespace qv
