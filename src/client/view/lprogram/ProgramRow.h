#pragma once

#include "client/objects/Account.h"
#include "client/view/custcomps/IDataProvider.h"
#include "client/view/custcomps/SmartImage.h"
#include "ui/Box.h"
#include "ui/Label.h"

namespace qv {

/// What the rows of the Totals and Bonus lists have in common: a program's logo and name, with the subclass's own
/// figures at the right. An entry that is a text, such as the donation entry, is shown alone.
class ProgramRow : public ui::HBox, public IDataProvider<> {
public:
  ProgramRow();

  /// A record, a text, or nothing.
  const Value& dataProvider() const override { return dataProvider_; }
  void setDataProvider(Value entry) override;

protected:
  /// Sets all that the row shows for a record, which may be missing: the row may have shown another before.
  virtual void showRecord(const Value& record) = 0;
  void showProgram(const Program& program);

  ui::HBox& programRec_;    ///< All that stands for a record; figures are added at its end.
  ui::Canvas& logoCanvas_;  ///< What is added to it lies over the logo.
  ui::VBox& nameColumn_;    ///< What is added to it comes below the name.

private:
  SmartImage& programLogo_;
  ui::Label& programName_;
  ui::Label& lblText_;
  Value dataProvider_;
};

}  // namespace qv
