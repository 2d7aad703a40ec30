#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/view/calculator/ResultItemData.h"

namespace qv {

/// What there is to choose from in one result item: the ticket classes, and the programs that earn in each.
struct AwardData {
  struct Choice {
    TicketClass ticketClass;
    std::vector<ProgramAward> awards;  ///< Only of programs that the dictionary has.
  };

  /// The classes of the booked cabin. Selects the best of the ticket's programs that earns in the default class, or
  /// else that class's first.
  static AwardData forFlight(const ResultItemData& item);
  /// One nameless class, "0". Selects the first program.
  static AwardData forHotel(const ResultItemData& item);

  /// The position of a class among the choices, or -1.
  int indexOf(std::string_view ticketKey) const;
  std::vector<ProgramAward> awardsOf(std::string_view ticketKey) const { return choiceOf(ticketKey).awards; }
  std::string nameOf(std::string_view ticketKey) const { return choiceOf(ticketKey).ticketClass.name; }

  ResultDictionary dictionary;
  std::vector<Choice> choices;
  std::string defaultTicket;
  std::string selectedLP;  ///< The key of the program that the item shows; empty when nothing earns.

private:
  Choice choiceOf(std::string_view ticketKey) const;
  void offer(TicketClass ticketClass, std::vector<ProgramAward> awards);
  void selectFirstOf(const std::vector<ProgramAward>& preferred);
};

}  // namespace qv
