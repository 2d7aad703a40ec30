#pragma once

#include <string>

#include "client/model/QuorvaneModelLocator.h"
#include "client/view/calculator/ResultItemData.h"
#include "client/view/custcomps/IDataProvider.h"
#include "core/Event.h"

namespace qv {

/// The choice that stands in a result item, as keys of the result's tables.
struct SelectedOffer {
  bool hasProgram() const { return lpId != QuorvaneModelLocator::NO_PROGRAM; }
  bool operator==(const SelectedOffer&) const = default;

  std::string lpId = QuorvaneModelLocator::NO_PROGRAM;
  std::string ticketId;   ///< Empty for a hotel.
  std::string airlineId;  ///< Empty for a hotel.
  std::string hotelID;    ///< Empty for a flight.
};

/// The user has picked a program, or a ticket class, in an award panel.
struct ProgramChangedEvent : Event {
  static constexpr EventType<ProgramChangedEvent> PROGRAM_CHANGED{"programChanged"};

  ProgramChangedEvent(std::string ticket, std::string program)
      : Event(PROGRAM_CHANGED), ticketId(std::move(ticket)), programId(std::move(program)) {}

  std::string ticketId;   ///< "0" for a hotel.
  std::string programId;  ///< The program's key; empty when none was picked.
};

/// The body of a result item. It raises PROGRAM_CHANGED, SHOW_LOGIN_FORM and ADD_PROGRAM.
class ICalculatorExpandedRenderer : public IDataProvider<ResultItemData> {
public:
  virtual SelectedOffer getSelectedLPOffer() const = 0;

protected:
  ~ICalculatorExpandedRenderer() = default;
};

}  // namespace qv
