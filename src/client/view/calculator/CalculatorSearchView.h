#pragma once

#include <array>

#include "client/controller/PendingRequest.h"
#include "client/view/custcomps/Form.h"
#include "client/view/custcomps/WorkArea.h"
#include "ui/Button.h"

namespace qv {

class CalculatorSuggestView;
class ComboBox;
class QuorvaneModelLocator;

/// The form in which the user enters a flight: its airports, the airline and the ticket class.
class CalculatorSearchView : public WorkArea {
public:
  /// The model holds the result of what the form says.
  static constexpr EventType<Event> EVENT_SEARCH{"search"};

  CalculatorSearchView();

protected:
  void createChildren() override;

private:
  void createRoute(ui::Box& card);
  void createTicket(ui::Box& card);

  void onShow();
  void onHide();
  void onAirlineChange();
  void clearState();

  void onFindClick();
  void closeGaps();
  /// The data of GET_USER_OFFERS.
  Value searchRecord() const;
  void onFindResult(const Value& search, const RequestResult& result);

  QuorvaneModelLocator& model_;
  std::array<FormItem*, 6> airports_{};  ///< Where the trip starts, then its destinations.
  ComboBox* txtAirlineName_ = nullptr;
  ComboBox* txtTicketClassName_ = nullptr;
  ui::Component* boxTicketClass_ = nullptr;  ///< Enabled while the chosen airline has classes.
  ui::RadioButtonGroup tripType_;
  ui::RadioButton* itemRB1_ = nullptr;  ///< Return.
  CalculatorSuggestView* suggestPanel_ = nullptr;
  Form form_;

  int selectAirline_ = -1;  ///< The airline whose classes are listed.
  Value oldSearch_;         ///< The search that was sent last, once it has succeeded.
  PendingRequest airlines_;
  PendingRequest search_;
};

}  // namespace qv
