#pragma once

#include "core/Value.h"
#include "ui/Events.h"

namespace qv {

/// What the screens of the loyalty programs ask of each other and of the main view. The comments give the data;
/// braces stand for a record.
struct LProgramEvent : ui::BubblingEvent {
  using Type = EventType<LProgramEvent>;

  static constexpr Type ADD_PROGRAM{"addProgram"};
  static constexpr Type PROGRAM_ADDED{"programAdded"};  ///< The new account's record id.
  /// From a row, its entry: the only one of these that bubbles. From a program chooser, the program's id.
  static constexpr Type PROGRAM_SELECTED{"programSelected"};
  static constexpr Type OK_ACTION{"okAction"};
  static constexpr Type CANCEL_ACTION{"cancelAction"};
  static constexpr Type EDIT_PROGRAM{"editProgram"};      ///< The account's record id.
  static constexpr Type UPDATE_PROGRAM{"updateProgram"};  ///< The account's record after the update.
  static constexpr Type DELETE_PROGRAM{"deleteProgram"};  ///< The record id that the account had.
  /// From Totals {program, type}; from the Bonus screen's search {data, fromValue, toValue}.
  static constexpr Type SHOW_PARTNERS{"showPartners"};

  explicit LProgramEvent(Type type, Value payload = nullptr) : BubblingEvent(type), data(std::move(payload)) {}

  Value data;
};

}  // namespace qv
