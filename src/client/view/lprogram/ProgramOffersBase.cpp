/*
 * Asks for the partner offers of one program and passes a good answer to fillView, while a failed
 * one ends in an alert. The subclass decides in requestPartners which program to ask for and sends
 * it through sendPartnersReuqest.
 */
#include "client/view/lprogram/ProgramOffersBase.h"

#include "client/messages/MessageStore.h"
#include "client/view/Alerts.h"

namespace qv {

ProgramOffersBase::ProgramOffersBase() {
  on(ui::UiEvent::SHOW, [this] { requestPartners(); });
}

void ProgramOffersBase::setDataProvider(Value record) {
  programData_ = std::move(record);
  // Otherwise a SHOW is still to come.
  if (visible() && isCreationComplete()) requestPartners();
}

void ProgramOffersBase::sendPartnersReuqest(const Value& programId) {
  // Done before the question goes out, so the former offers do not stand beside it.
  hideItems();
  offersRequest_.sendBusy(QuorvaneEvent::GET_LP_OFFERS, Value(programId.number()),
                          [this](const RequestResult& result) { onGetLPOffers(result); });
}

void ProgramOffersBase::onGetLPOffers(const RequestResult& result) {
  if (result.isSuccessfull) return fillView(PartnerOffers{result.data});
  showAlert(MessageStore::POV_ERR_HEADER, MessageStore::POV_ERR_MESSAGE);
}

void ProgramOffersBase::setViewDefaults() {
  PartnerOffersBase::setViewDefaults();
  // Cancelled so that a late answer can't fill a view that has been reset.
  offersRequest_.cancel();
  programData_ = {};
}

}  // namespace qv
