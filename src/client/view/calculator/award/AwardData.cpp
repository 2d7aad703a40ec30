/*
 * Collects the ticket classes of a result item with the programs that earn in each, and picks the
 * program to select first. Both factories offer the choices before they call selectFirstOf, which
 * searches the awards of defaultTicket and would find none otherwise. An unknown class key gives
 * -1 or an empty choice.
 */
#include "client/view/calculator/award/AwardData.h"

namespace qv {

AwardData AwardData::forFlight(const ResultItemData& item) {
  const AirlineClasses classes(item.partner);
  AwardData data{.dictionary = ResultDictionary(item.all), .defaultTicket = classes.defaultOf(item.flightClass)};
  // Without a default class there are no choices, and selectedLP stays empty.
  if (data.defaultTicket.empty()) return data;

  for (const auto& fare : classes.of(item.flightClass)) data.offer(fare, item.group.awards(fare.key));
  // The cabin's list may lack the default class. It is then added under the cabin's name, so that
  // the default always has a position among the choices.
  if (data.indexOf(data.defaultTicket) < 0) {
    data.offer({data.defaultTicket, item.flightClass}, item.group.awards(data.defaultTicket));
  }
  data.selectFirstOf(TicketData(item.all).bestPrograms());
  return data;
}

AwardData AwardData::forHotel(const ResultItemData& item) {
  AwardData data{.dictionary = ResultDictionary(item.all), .defaultTicket = "0"};
  data.offer({.key = data.defaultTicket}, viewsOf<ProgramAward>(item.all.awards()));
  data.selectFirstOf({});
  return data;
}

int AwardData::indexOf(std::string_view ticketKey) const {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].ticketClass.key == ticketKey) return static_cast<int>(i);
  }
  return -1;
}

AwardData::Choice AwardData::choiceOf(std::string_view ticketKey) const {
  const int index = indexOf(ticketKey);
  return index < 0 ? Choice() : choices[index];
}

void AwardData::offer(TicketClass ticketClass, std::vector<ProgramAward> awards) {
  // Rows take their name and logo from the dictionary, so an award whose program it lacks is
  // dropped here.
  std::erase_if(awards, [this](const ProgramAward& award) { return !dictionary.program(award.programKey()); });
  choices.push_back({std::move(ticketClass), std::move(awards)});
}

void AwardData::selectFirstOf(const std::vector<ProgramAward>& preferred) {
  const auto awards = awardsOf(defaultTicket);
  // The order of the preferred programs decides, not that of the awards: with 7, 3 preferred and
  // awards for 3, 5, 7, program 7 is selected.
  for (const auto& best : preferred) {
    for (const auto& award : awards) {
      if (!looselyEqual(award.programId(), best.programId())) continue;
      selectedLP = award.programKey();
      return;
    }
  }
  if (!awards.empty()) selectedLP = awards.front().programKey();
}

}  // namespace qv
