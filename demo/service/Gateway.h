#pragma once

#include "demo/service/Exchange.h"

namespace qv::demo {

struct State;

/// The partner gateway: a launch code for whoever knows the authorization key.
Response answerHandshake(State& state, const Request& request);

/// The remoting gateway: a packet of replies for a packet of calls.
Response answerCalls(State& state, const Request& request);

}  // namespace qv::demo
