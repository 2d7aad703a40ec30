#pragma once

#include "client/objects/Account.h"
#include "client/view/lprogram/Repeater.h"
#include "ui/Label.h"

namespace qv {

/// The values of one activity, each on a line: its total in the account's unit, then whatever else it earned.
class ChartListRenderer : public Repeater<ui::Label> {
public:
  /// `milesType` is "miles" or "points".
  void setDataProvider(const Activity& activity, std::string_view milesType);
};

/// An account's last activities as a table of date, description and value.
class ActivityList : public ui::VBox {
public:
  ActivityList();

  void show(const Account& account);

private:
  struct Row;

  Repeater<Row>* activityRepeater_;
};

}  // namespace qv
