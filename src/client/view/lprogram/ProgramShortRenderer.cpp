/*
 * Draws an account's program, member line, balance and unit, and keeps the alert count on the logo
 * up to date. showRecord sets everything for a new record, while updateAlerts touches the sign
 * alone and also runs whenever the model's alerts change or a warning is dismissed.
 */
#include "client/view/lprogram/ProgramShortRenderer.h"

#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/lprogram/AccountTexts.h"
#include "client/view/mainview/ViewHelper.h"

namespace qv {

ProgramShortRenderer::ProgramShortRenderer(Use use)
    : alertSign_(logoCanvas_.addOverlay(ui::make<ui::Label>(
          {.name = "alertSign", .style = "alertSignProgramShortRenderer", .left = 10, .top = -9, .present = false}))),
      programRecName_(
          nameColumn_.add<ui::Label>({.style = "shortMemberLabel", .width = ui::FILL, .present = use == Use::ListRow})),
      programValue_(programRec_.add<ui::Label>({.name = "programValue"})),
      valueUnit_(programRec_.add<ui::Label>({.style = "valueUnit"})) {
  for (auto* label : {&alertSign_, &valueUnit_}) label->setTruncateToFit(false);
  keep(QuorvaneEventDispatcher::getInstance().addEventListener(QuorvaneEvent::PROGRAM_WARNING_DISMISSED,
                                                               [this] { updateAlerts(); }));
  keep(QuorvaneModelLocator::getInstance().programsAlerts.watch([this](const Value&) { updateAlerts(); }));
}

void ProgramShortRenderer::showRecord(const Value& record) {
  const Account account{record};
  showProgram(account.program());
  programRecName_.setText(memberLine(account));
  programValue_.setText(account ? balanceText(account) : "");
  // The style is set on each call, since a reused row may still be muted from the record before.
  programValue_.setStyleName(account.balance().truthy() ? "programValue" : "muted");
  valueUnit_.setText(account ? ViewHelper::getUnitFromType(account.program().type()) : "");
  updateAlerts();
}

void ProgramShortRenderer::updateAlerts() {
  // Reads the stored entry, which ProgramRow sets before it calls showRecord, so the count belongs
  // to the new account. Two alerts show a "2"; none hides the sign.
  const auto numAlerts = QuorvaneModelLocator::getInstance().getAlertsByLPId(Account{dataProvider()}.recID()).size();
  alertSign_.setText(std::to_string(numAlerts));
  alertSign_.setPresent(numAlerts > 0);
}

}  // namespace qv
