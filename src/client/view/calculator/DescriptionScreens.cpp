/*
 * Builds the pop-ups that show a trip's price, what was searched for, and its flights or hotel.
 * The base constructor lays out the frame first: price and search text, an empty column that
 * scrolls, and the link that closes the pop-up. A derived constructor passes both texts down to
 * it, then fills the column through addSection, which therefore relies on the base having made
 * that column. The result is read during construction only, so an open pop-up does not follow
 * later changes.
 */
#include "client/view/calculator/DescriptionScreens.h"

#include <fmt/format.h>

#include "client/view/calculator/TripTexts.h"
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/SmartImage.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"

namespace qv {

using ui::Align;
using ui::FILL;

namespace {

constexpr double MAX_SECTIONS_HEIGHT = 400;

// The return date is read only for a round trip. One way from BOS to LHR for 2 gives "BOS - LHR
// on" with one date, and a second line that ends in "2 Passenger(s)"; a round trip adds " - " and
// the return date to the first line.
std::string describeFlight(const SearchData& search) {
  return fmt::format("{} - {} on {}{}\n{} Class; {} Passenger(s)", search.airportFrom(), search.airportTo(),
                     formatShortDate(search.depatureDate()),
                     search.isOneWay() ? "" : " - " + formatShortDate(search.returnDate()), search.ticketClass(),
                     search.passengers());
}

std::string describeStay(const SearchData& search) {
  return fmt::format("{}\n{} - {}; {} Person(s)", search.location(), formatShortDate(search.checkIn()),
                     formatShortDate(search.checkOut()), search.persons());
}

/// A partner that the dictionary lacks leaves its room empty.
void addLogo(ui::Box& line, const ResultPartner& partner) {
  // Hiding the image instead of leaving it out keeps the texts of lines with and without a logo
  // aligned.
  line.add<SmartImage>({.width = 20, .height = 20}, partner.logo()).setVisible(static_cast<bool>(partner));
}

}  // namespace

DescriptionScreen::DescriptionScreen(const std::string& price, const std::string& searchParams)
    : ModalPopup("expandedArea calculatorDialog") {
  setAccessibleName("Trip details");
  auto& top = panel().add<ui::HBox>({.width = FILL, .gap = 8});
  top.add<ui::Label>({.name = "lblTicketPrice", .style = "descriptionPrice", .maxWidth = 120}, price);
  top.add<ui::Text>({.name = "taSearchParams", .style = "descriptionSearch", .width = FILL}, searchParams);

  // Kept in a member because the derived constructors add their sections after this constructor
  // has finished.
  sections_ = &panel().add<ui::VBox>({.width = FILL, .maxHeight = MAX_SECTIONS_HEIGHT, .gap = 4});
  enableDragScrolling(*sections_);
  panel().add<ui::Rule>();

  auto& foot = panel().add<ui::HBox>({.style = "buttonRow", .width = FILL});
  auto& lnkContinue = foot.add<CLinkButton>("Click to close", "linkButton dialogLink");
  lnkContinue.onClick([this] { close(); });
  // There is nothing to confirm or refuse here, so one link takes both roles and either way out
  // ends in close().
  setDefaultButton(&lnkContinue);
  setCancelButton(&lnkContinue);
}

// Heading and box become neighbours in the column, so sections stand in the order of the calls.
ui::Box& DescriptionScreen::addSection(const char* name, const char* heading) {
  sections_->add<ui::Label>({.style = "windowSecondBackGround descriptionHeading", .width = FILL}, heading);
  return sections_->add<ui::VBox>({.name = name, .width = FILL});
}

FlightDescriptionScreen::FlightDescriptionScreen(const ResultData& result)
    : DescriptionScreen(formatTicketPrice(TicketData(result)), describeFlight(SearchData(result))) {
  // Both boxes are made before the loop, so Departure stands above Return in whatever order the
  // segments come.
  auto& boxDeparture = addSection("boxDeparture", "Departure");
  auto& boxReturn = addSection("boxReturn", "Return");
  for (const auto& segment : TicketData(result).segments()) {
    if (!segment) continue;
    // Looked up for each segment, since the flights of one ticket can belong to different
    // airlines.
    const auto airline = ResultDictionary(result).partner(PartnerKind::Airline, segment.airlineKey());
    (segment.isOutbound() ? boxDeparture : boxReturn).add<FlightSegment>(segment, airline);
  }
}

FlightSegment::FlightSegment(const TicketSegment& segment, const ResultPartner& airline) {
  set({.style = "descriptionLine", .width = FILL});
  addLogo(*this, airline);
  auto& texts = add<ui::VBox>({.width = FILL});
  texts.add<ui::Label>({.width = FILL, .present = !airline.name().empty()}, airline.name());
  texts.add<ui::Label>({.style = "small muted", .width = FILL}, "Flight " + segment.flightNumber());
  add<ui::Label>({.style = "heading", .maxWidth = 120}, segment.airportFrom() + " - " + segment.airportTo());
}

HotelDescriptionScreen::HotelDescriptionScreen(const ResultData& result)
    : DescriptionScreen(formatStayCost(TicketData(result)), describeStay(SearchData(result))) {
  const ResultDictionary dictionary(result);
  const auto keys = dictionary.partnerKeys(PartnerKind::Hotel);
  // The last key is the one shown. back() needs a list that is not empty, so without keys an empty
  // partner stands in, and addLogo hides its logo.
  const auto hotel = keys.empty() ? ResultPartner() : dictionary.partner(PartnerKind::Hotel, keys.back());

  auto& line = addSection("boxHotel", "Hotel information:").add<ui::HBox>({.style = "descriptionLine", .width = FILL});
  addLogo(line, hotel);
  line.add<ui::Text>({.width = FILL}, hotel.name());
}

}  // namespace qv
