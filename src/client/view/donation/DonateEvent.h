#pragma once

#include "core/Event.h"

namespace qv {

/// A screen's request to the main view to open the donation form, or the form's to show the terms of use.
struct DonateEvent : Event {
  static constexpr EventType<DonateEvent> DONATE{"donate"};
  static constexpr EventType<DonateEvent> SHOW_PRIVACY{"showPrivacy"};

  using Event::Event;
};

}  // namespace qv
