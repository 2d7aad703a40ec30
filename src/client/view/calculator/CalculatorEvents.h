#pragma once

#include <string>

#include "core/Event.h"
#include "core/Value.h"

// What the calculator asks of the main view. None of these bubbles: each level raises it again.

namespace qv {

/// A visitor wants to track a program, and has to sign in first.
struct ShowLoginFormEvent : Event {
  static constexpr EventType<ShowLoginFormEvent> SHOW_LOGIN_FORM{"showLoginForm"};

  using Event::Event;
};

/// The user wants to add an account in a program of the result.
struct AddProgramEvent : Event {
  static constexpr EventType<AddProgramEvent> ADD_PROGRAM{"addProgram"};

  explicit AddProgramEvent(std::string program) : Event(ADD_PROGRAM), programId(std::move(program)) {}

  std::string programId;  ///< The id itself, not its key.
};

/// The user wants to see all partner offers of the selected program.
struct CalculatorEvent : Event {
  static constexpr EventType<CalculatorEvent> SHOW_PARTNERS{"showPartners"};

  explicit CalculatorEvent(EventType<CalculatorEvent> type, Value offers = {}) : Event(type), data(std::move(offers)) {}

  Value data;  ///< The set of offers; none while the event is on its way from the strip to the result screen.
};

}  // namespace qv
