/*
 * Fills a table of an account's activities under a fixed header row. Showing an account hands its
 * activities to a repeater of rows; each row sets its own date and description, then passes the
 * activity on to a nested repeater that makes a label per value. The account's program type
 * travels along, because the unit behind the total depends on it.
 */
#include "client/view/lprogram/ActivityList.h"

#include "client/view/mainview/ViewHelper.h"
#include "core/Strings.h"

namespace qv {
namespace {

using ui::FILL;

constexpr double DATE_WIDTH = 54;
constexpr double VALUE_WIDTH = 62;
constexpr std::size_t BLANK_ROWS = 2;

}  // namespace

void ChartListRenderer::setDataProvider(const Activity& activity, std::string_view milesType) {
  struct Line {
    std::string text;
    const char* style;
  };
  std::vector<Line> lines;
  // An empty total gets no line, so the unit never stands without a number.
  if (const auto total = activity.total().text(); !total.empty()) {
    lines.push_back({total + " " + toUpper(ViewHelper::getUnitFromType(milesType)), "activityValue activityTotal"});
  }
  for (const auto& [key, value] : activity.furtherValues()) {
    if (!value.text().empty()) lines.push_back({value.text() + " " + toUpper(key), "activityValue"});
  }
  show(lines, [](ui::Label& label, const Line& line) {
    label.setText(line.text);
    label.setStyleName(line.style);
  });
}

struct ActivityList::Row : ui::VBox {
  // The cells are added by the member initializers, which run before this body, so the rule lies
  // below them.
  Row() { add<ui::Rule>(); }

  ui::HBox& cells = add<ui::HBox>({.style = "activityRow", .width = FILL});
  ui::Label& date = cells.add<ui::Label>({.width = DATE_WIDTH});
  ui::Text& description = cells.add<ui::Text>({.width = FILL});
  ChartListRenderer& milesVBox = cells.add<ChartListRenderer>({.width = VALUE_WIDTH});
};

ActivityList::ActivityList() {
  setWidth(FILL);
  auto& header = add<ui::HBox>({.style = "activityRow activityHeader", .width = FILL, .height = 19});
  header.add<ui::Label>({.width = DATE_WIDTH}, "Date");
  header.add<ui::Label>({.width = FILL}, "Description");
  header.add<ui::Label>("Value");
  activityRepeater_ = &add<Repeater<Row>>({.width = FILL});
}

void ActivityList::show(const Account& account) {
  auto activities = account.activities();
  // Default-made activities stand in for an empty list, so the table keeps two rows under its
  // header.
  if (activities.empty()) activities.resize(BLANK_ROWS);
  activityRepeater_->show(activities, [&](Row& row, const Activity& activity) {
    row.date.setText(activity.date());
    row.description.setText(activity.description());
    row.milesVBox.setDataProvider(activity, account.program().type());
  });
}

}  // namespace qv
