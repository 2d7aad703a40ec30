/*
 * Gives calculator tests a fixture that signs in, opens the calculator, enters a trip and waits
 * for suggestions. openCalculator() has to come first, since the other helpers act on whatever
 * screen is showing; findTrip() builds on enterTrip(), which builds on choose().
 */
#pragma once

#include "client/view/calculator/CalculatorSuggestView.h"
#include "client/view/custcomps/FormItem.h"
#include "support/AppTest.h"
#include "support/ServiceTest.h"

namespace qv::test {

/// The steps that journeys through the calculator have in common.
class CalculatorTest : public AppTest {
protected:
  static constexpr char SEARCH[] = "WidgetService.userSearch";

  void openCalculator() {
    startSignedIn();
    user.click("Calculator");
  }

  void choose(const Target& list, const Target& item) {
    user.click(list);
    user.click(item);
  }

  /// Enters a flight in Aurelian's Economy.
  void enterTrip(const std::vector<std::string>& airports) {
    // Destination fields are numbered from 1, so two airports fill txtFrom and txtTo1, and a third
    // goes into txtTo2.
    for (std::size_t i = 0; i < airports.size(); ++i) {
      user.fill(i == 0 ? "txtFrom" : "txtTo" + std::to_string(i), airports[i]);
    }
    choose("txtAirlineName", "Aurelian Airways");
    choose("txtTicketClassName", "Economy");
  }

  void findTrip(const std::vector<std::string>& airports) {
    enterTrip(airports);
    user.click("btnSearch");
  }

  void awaitSuggestions() {
    user.wait(CalculatorSuggestView::DELAY);
    user.settle();
  }
};

}  // namespace qv::test
