#pragma once

#include "demo/service/State.h"

namespace qv::demo {

/// An account as demo/data describes one, with its dates counted from today.
Account makeAccount(State& state, const Value& seed);

}  // namespace qv::demo
