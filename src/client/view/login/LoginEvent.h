#pragma once

#include "core/Event.h"

namespace qv {

/// What the sign-in and reminder screens ask of the main view.
struct LoginEvent : Event {
  static constexpr EventType<LoginEvent> SHOW_PRIVACY{"showPrivacy"};
  static constexpr EventType<LoginEvent> FORGOT_PASSWORD{"forgotPassword"};
  static constexpr EventType<LoginEvent> PASSWORD_CHANGED{"passwordChanged"};

  using Event::Event;
};

}  // namespace qv
