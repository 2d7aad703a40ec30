#pragma once

#include "client/controller/PendingRequest.h"
#include "client/view/custcomps/TextInput.h"
#include "client/view/custcomps/WorkArea.h"

namespace qv {

class CalculatorSuggestView;
class ProgramList;

/// The Bonus screen: the search for offers between two places, over the programs with the best bonus of each.
/// Raises LProgramEvent::PROGRAM_SELECTED, LProgramEvent::SHOW_PARTNERS with an OfferSearch, and DonateEvent::DONATE.
class LProgramBestView : public WorkArea {
public:
  /// A request for the best offers, or a search, is unanswered.
  bool isRequestSent() const { return bestOffers_.isPending() || search_.isPending(); }

protected:
  void createChildren() override;

private:
  void createSearchForm();
  void requestBonuses();
  void onGetBestOffersResult(const RequestResult& result);
  void dropBestOffersRequest();
  void onSearchClick();
  void onSearchResult(const Value& search);
  void endSearch();
  void onSignOut();
  void clearFields();

  TextInput* textFrom_ = nullptr;
  TextInput* textTo_ = nullptr;
  ProgramList* lstCollapsed_ = nullptr;
  CalculatorSuggestView* suggestPanel_ = nullptr;
  PendingRequest bestOffers_;
  Subscription busyPointer_;  ///< For as long as the best offers are awaited.
  PendingRequest search_;
};

}  // namespace qv
