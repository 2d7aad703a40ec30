#pragma once

#include <string>
#include <string_view>

#include "core/Observable.h"

/// The texts of the user interface, from the messages file; Messages.def lists them. They are empty before the file
/// has been read, and again once the run has ended.
namespace qv::MessageStore {

#define QV_MESSAGE(name, path) extern Observable<std::string> name;
#include "client/messages/Messages.def"
#undef QV_MESSAGE

inline constexpr char LOGIN_SIGN_IN_LABEL[] = "Sign In";
inline constexpr char LOGIN_SIGN_OUT_LABEL[] = "Sign Out";

/// Sets every text from the content of a messages file, and raises MESSAGES_FILLED. A file that is not well-formed
/// changes nothing and shows the initialisation alert instead.
void fillMessages(std::string_view xml);

/// Tells the user that the messages file could not be read.
void showInitializationError();

}  // namespace qv::MessageStore
