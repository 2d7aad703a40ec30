/*
 * Shows an account's row, a program chooser and the offers of the chosen program. The account's
 * program is requested first, and picking another in the chooser sends the same kind of request
 * with that program's id. The chooser's own list comes by a separate request.
 */
#include "client/view/lprogram/PartnerOffersView.h"

#include "client/messages/MessageStore.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "client/view/lprogram/ProgramChooser.h"
#include "client/view/lprogram/ProgramShortRenderer.h"
#include "client/view/offerinfo/OffersListOpt.h"

namespace qv {

PartnerOffersView::PartnerOffersView()
    : accountRow_(headerContainer_.add<ProgramShortRenderer>({.padding = Insets{0, 4, 0, 4}, .present = false})),
      prChooser_(headerContainer_.add<ProgramChooser>({.width = ui::FILL})) {
  createExpandableItems<OfferItem, OffersListOpt>();
  prChooser_.on(LProgramEvent::PROGRAM_SELECTED, [this](LProgramEvent& event) { sendPartnersReuqest(event.data); });
}

void PartnerOffersView::setDataProvider(Value account) {
  // The row takes the account before the last line moves it into the base class.
  accountRow_.setDataProvider(account);
  accountRow_.setPresent(account.isRecord());
  ProgramOffersBase::setDataProvider(std::move(account));
}

void PartnerOffersView::requestPartners() {
  if (program()) sendPartnersReuqest(program().id());
  // Sent even when the account has no program, so that the user can still choose one.
  programsRequest_.send(QuorvaneEvent::GET_ALL_LPS, [this](const RequestResult& result) { onGetAllLPS(result); });
}

void PartnerOffersView::onGetAllLPS(const RequestResult& result) {
  if (!result.isSuccessfull) return;
  prChooser_.setDataProvider(result.data);
  // The program can be selected only once the chooser has its list, so this waits for the answer.
  if (program()) prChooser_.selectProgram(program().id());
}

std::string PartnerOffersView::labelOf(std::string_view type) const {
  if (type == ConfigConstants::OFFER_TYPE_AIRLINE) return MessageStore::POV_AIRLINE_LBL;
  if (type == ConfigConstants::OFFER_TYPE_HOTEL) return MessageStore::POV_HOTEL_LBL;
  if (type == ConfigConstants::OFFER_TYPE_CAR_RENTAL) return MessageStore::POV_CAR_LBL;
  // Any type not matched above gets the credit label.
  return MessageStore::POV_CREDIT_LBL;
}

void PartnerOffersView::setViewDefaults() {
  ProgramOffersBase::setViewDefaults();
  accountRow_.setPresent(false);
  prChooser_.clearSelection();
}

}  // namespace qv
