/*
 * Builds the Bonus screen and runs its two requests, one for the best offers and one for a search.
 * Each showing asks for the best offers unless a request is still out. A search hides the body and
 * drops the wait for the best offers, and its answer leaves the screen as a SHOW_PARTNERS event.
 * Whether a search is answered, left by hiding the screen or cut off by a sign-out, it finishes
 * through endSearch, which brings the body back.
 */
#include "client/view/lprogram/LProgramBestView.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Offers.h"
#include "client/view/Alerts.h"
#include "client/view/calculator/CalculatorLink.h"
#include "client/view/calculator/CalculatorSuggestView.h"
#include "client/view/donation/DonateEvent.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "client/view/lprogram/ProgramBestOfferRenderer.h"
#include "client/view/lprogram/ProgramList.h"
#include "ui/Stage.h"

namespace qv {

using ui::FILL;

void LProgramBestView::createChildren() {
  setLabel1("Bonus offers:");
  setLabel2("the best for each program");
  // Must exist before createSearchForm, which attaches both fields to it.
  suggestPanel_ = &bottomItems().addOverlay(ui::make<CalculatorSuggestView>());
  createSearchForm();
  lstCollapsed_ = &bottomItems().add<ProgramList>([] { return ui::make<ProgramBestOfferRenderer>(); });
  setBottomStyle("bonusBody");

  lstCollapsed_->on(DonateEvent::DONATE, [this] { raise(DonateEvent::DONATE); });
  on(ui::UiEvent::SHOW, [this] { requestBonuses(); });
  // A user who has gone elsewhere is not fetched back by the search's answer.
  on(ui::UiEvent::HIDE, [this] { endSearch(); });
  keep(QuorvaneModelLocator::getInstance().loginStatus.watch([this](int status) {
    if (status == ConfigConstants::LOGIN_STATUS_LOGGED_OUT) onSignOut();
  }));
}

void LProgramBestView::createSearchForm() {
  auto& form = bottomItems()
                   .add<ui::VBox>({.style = "offerSearchForm", .width = FILL})
                   .add<ui::VBox>({.style = "card", .width = FILL, .gap = 4});
  auto& head = form.add<ui::HBox>({.width = FILL, .valign = ui::Align::Center});
  head.add<ui::Label>({.style = "heading", .width = FILL}, "Find offers for your trip");
  head.add<AdvancedSettingsLink>();

  auto& fields = form.add<ui::HBox>({.width = FILL, .gap = 6, .valign = ui::Align::Center});
  textFrom_ = &fields.add<TextInput>({.name = "textFrom", .width = FILL}, "From");
  textTo_ = &fields.add<TextInput>({.name = "textTo", .width = FILL}, "To");
  auto& search = fields.add<Button>({.height = 22}, "Search", "buttonGreen");
  search.onClick([this] { onSearchClick(); });
  fields.setDefaultButton(&search);

  for (auto* field : {textFrom_, textTo_}) {
    suggestPanel_->serve(*field, {.thumbAlign = ui::Align::Start, .alwaysBelow = true});
    field->on(ui::UiEvent::CHANGE, [this, field] {
      // Either field is compared with both default texts, since neither of them is a place to
      // suggest for.
      if (field->text() == textFrom_->defaultText() || field->text() == textTo_->defaultText())
        suggestPanel_->dismiss();
    });
  }
}

// The best offers

void LProgramBestView::requestBonuses() {
  // Hiding the screen does not cancel the best offers, so a quick return may find them still due
  // and waits for that answer instead of asking twice.
  if (isRequestSent()) return;
  busyPointer_ = ui::Stage::current().pointer().showBusyCursor();
  bestOffers_.sendBusy(QuorvaneEvent::GET_BEST_OFFERS,
                       [this](const RequestResult& result) { onGetBestOffersResult(result); });
}

void LProgramBestView::onGetBestOffersResult(const RequestResult& result) {
  // Comes before the checks, so that a failed or ignored answer also gives the pointer back.
  busyPointer_.cancel();
  if (!visible() || !result.isSuccessfull) return;
  lstCollapsed_->setPrograms(Value::list(result.data["programs"].items()));
}

void LProgramBestView::dropBestOffersRequest() {
  bestOffers_.cancel();
  busyPointer_.cancel();
}

// The search

void LProgramBestView::onSearchClick() {
  const std::string from = textFrom_->text();
  const std::string to = textTo_->text();
  if (from.empty() && to.empty()) {
    showAlert("Warning", "Please enter place to search");
    return;
  }
  suggestPanel_->dismiss();
  // Hides the form and the list while the search is out, so every way of ending it has to pass
  // through endSearch.
  bottomItems().setVisible(false);
  search_.sendBusy(QuorvaneEvent::SEARCH_PARTNER_OFFERS, OfferSearch::make(from, to).record,
                   [this, from, to](const RequestResult& result) {
                     // A failed search is reported as one with an empty result, so SHOW_PARTNERS
                     // is raised either way. The two places are the handler's own copies, taken at
                     // the click.
                     onSearchResult(OfferSearch::make(from, to, result.isSuccessfull ? result.data : Value()).record);
                   });
  // The busy cursor goes with the request. The list keeps its present content until a later
  // showing asks again.
  dropBestOffersRequest();
}

void LProgramBestView::onSearchResult(const Value& search) {
  // Restores the body before the event goes out, so the screen is whole again whatever the
  // listeners do with it.
  endSearch();
  clearFields();
  dispatchEvent(LProgramEvent(LProgramEvent::SHOW_PARTNERS, search));
}

void LProgramBestView::endSearch() {
  search_.cancel();
  suggestPanel_->dismiss();
  bottomItems().setVisible(true);
}

void LProgramBestView::onSignOut() {
  dropBestOffersRequest();
  endSearch();
  clearFields();
  // The offers were fetched for the user who has left, so the next one starts with an empty list.
  lstCollapsed_->setPrograms({});
}

void LProgramBestView::clearFields() {
  textFrom_->setText({});
  textTo_->setText({});
}

}  // namespace qv
