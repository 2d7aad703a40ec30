#pragma once

#include "client/view/lprogram/ProgramRow.h"

namespace qv {

/// An account at a glance: the program, with the number of its alerts on the logo, and the balance.
class ProgramShortRenderer : public ProgramRow {
public:
  /// A row of the list also says whose account it is; the header of a page leaves that to the page.
  enum class Use { Header, ListRow };

  explicit ProgramShortRenderer(Use use = Use::Header);

  /// Counts the account's alerts in the model again.
  void updateAlerts();

protected:
  void showRecord(const Value& record) override;

private:
  ui::Label& alertSign_;
  ui::Label& programRecName_;
  ui::Label& programValue_;
  ui::Label& valueUnit_;
};

}  // namespace qv
