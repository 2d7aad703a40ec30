#pragma once

#include <string>

#include "client/objects/Calculation.h"
#include "client/view/custcomps/ModalPopup.h"

namespace qv {

/// The pop-up with the details of a trip: its price and what was searched for, over sections that scroll when they are
/// long, and the link that closes it.
class DescriptionScreen : public ModalPopup {
protected:
  DescriptionScreen(const std::string& price, const std::string& searchParams);

  /// Adds a heading, and returns the box beneath it.
  ui::Box& addSection(const char* name, const char* heading);

private:
  ui::Box* sections_;
};

/// A ticket: the flights of its way out and of its way back.
class FlightDescriptionScreen : public DescriptionScreen {
public:
  explicit FlightDescriptionScreen(const ResultData& result);
};

/// One flight of a ticket.
class FlightSegment : public ui::HBox {
public:
  FlightSegment(const TicketSegment& segment, const ResultPartner& airline);
};

/// A stay, and its hotel.
class HotelDescriptionScreen : public DescriptionScreen {
public:
  explicit HotelDescriptionScreen(const ResultData& result);
};

}  // namespace qv
