#pragma once

#include <functional>
#include <string_view>

#include "core/Subscription.h"

/// The sink of debug texts. It writes and keeps nothing; even so, never hand it a password, an auto-login value or
/// card data.
namespace qv::Logger {

void log(std::string_view text);

/// Lets a test or a debugging session see the texts as they pass.
Subscription watch(std::function<void(std::string_view)> watcher);

}  // namespace qv::Logger
