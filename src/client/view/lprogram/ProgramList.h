#pragma once

#include <functional>

#include "client/view/custcomps/ItemCollapsed.h"
#include "client/view/lprogram/ProgramRow.h"
#include "ui/ListView.h"

namespace qv {

/// One item of a ProgramList. A click raises LProgramEvent::PROGRAM_SELECTED with its entry, bubbling.
class LPCollapsed : public ItemCollapsed {
public:
  explicit LPCollapsed(std::unique_ptr<ProgramRow> renderer);

  ProgramRow& renderer() { return renderer_; }

private:
  ProgramRow& renderer_;
};

/// The list of the Totals and Bonus screens: a row for each record, and then the donation entry for as long as the
/// service offers it to a signed-in user who is online. Choosing that entry raises DonateEvent::DONATE on the list;
/// the choice of any other bubbles on.
///
///     add<ProgramList>([] { return ui::make<ProgramShortRenderer>(); });
class ProgramList : public ui::ListView {
public:
  explicit ProgramList(std::function<std::unique_ptr<ProgramRow>()> makeRenderer);

  /// The list is shared, not copied, and never changed. None shows no row at all.
  void setPrograms(Value records);
  /// Fills the rows in sight again, after a change inside the list or its records.
  void refresh();

private:
  Value records_;
};

}  // namespace qv
