/*
 * Shows the records as rows and, when the conditions hold, one more row for the donation entry.
 * setPrograms stores the records, refresh works out the number of rows, and the filling function
 * knows the donation row by an index past the last record. Changes of the model's gift flag,
 * network or login state lead back to refresh.
 */
#include "client/view/lprogram/ProgramList.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/view/donation/DonateEvent.h"
#include "client/view/iscroller/TouchListScrollerManager.h"
#include "client/view/lprogram/LProgramEvent.h"

namespace qv {

// The items box takes over the row, and renderer_ is a reference to what it owns.
LPCollapsed::LPCollapsed(std::unique_ptr<ProgramRow> renderer) : renderer_(items().addChild(std::move(renderer))) {
  onRowClick([this] {
    LProgramEvent event(LProgramEvent::PROGRAM_SELECTED, renderer_.dataProvider());
    dispatchBubbling(event);
  });
}

ProgramList::ProgramList(std::function<std::unique_ptr<ProgramRow>()> makeRenderer) {
  set({.style = "programList", .width = ui::FILL, .height = ui::FILL});
  enableDragScrolling(*this);
  setRenderer([makeRenderer = std::move(makeRenderer)] { return ui::make<LPCollapsed>(makeRenderer()); },
              [this](LPCollapsed& item, std::size_t index) {
                const bool isRecord = index < records_.size();
                item.renderer().setDataProvider(isRecord ? records_.at(index) : QuorvaneModelLocator::DONATE_DATA);
              });
  on(LProgramEvent::PROGRAM_SELECTED, [this](LProgramEvent& event) {
    if (event.data != QuorvaneModelLocator::DONATE_DATA) return;
    // Stopped here so that listeners further up do not take the donation entry for a program.
    event.stopImmediatePropagation();
    raise(DonateEvent::DONATE);
  });

  const auto& model = QuorvaneModelLocator::getInstance();
  keep(model.showGift.watch([this](bool) { refresh(); }));
  keep(model.isNetworkAvailable.watch([this](bool) { refresh(); }));
  keep(model.loginStatus.watch([this](int) { refresh(); }));
}

void ProgramList::setPrograms(Value records) {
  records_ = std::move(records);
  // The views that wait to be reused must not keep the last user's accounts.
  if (records_.isNone()) {
    for (auto* item : children()) static_cast<LPCollapsed*>(item)->renderer().setDataProvider({});
  }
  refresh();
}

void ProgramList::refresh() {
  const auto& model = QuorvaneModelLocator::getInstance();
  // Three records with the offer make four rows, and index 3 is the donation. An empty list still
  // gets that row, but a missing one does not.
  const bool offersDonation = !records_.isNone() && model.showGift && model.isNetworkAvailable && model.isLoggedIn();
  setRowCount(static_cast<int>(records_.size()) + (offersDonation ? 1 : 0));
}

}  // namespace qv
