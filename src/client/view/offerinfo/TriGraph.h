#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "client/view/offerinfo/RedeembleGraph.h"
#include "core/Value.h"

namespace qv {

/// A member's standing in one elite-qualifying kind.
struct EliteProgress {
  std::vector<RedeemablePointObject> tiers;  ///< The member classes, with their thresholds for this kind.
  Value value;                               ///< What the account holds; none when it is not provided.
  double award = 0;                          ///< What the trip adds.
};

/// One kind: its title and total, the shares of the account and of the trip, and its graph.
class EliteBlock : public ui::VBox {
public:
  EliteBlock();

  void show(std::string_view title, const std::string& unit, EliteProgress progress);
  /// Writes "(12,500 account + 1,500 trip)" in the colours of the two bars.
  void showShares(const Value& account, double trip);

private:
  ui::HBox& titleRow_ = add<ui::HBox>({.width = ui::FILL});

public:
  ui::Label& txtUVType = titleRow_.add<ui::Label>({.style = "graphTitle"});
  ui::Label& txtUV = titleRow_.add<ui::Label>({.style = "graphTitle", .width = ui::FILL});
  ui::Label& txtUV_properties = add<ui::Label>({.style = "graphShares", .width = ui::FILL});
  RedeembleGraph& graph = add<RedeembleGraph>();
};

/// Progress towards the elite member classes of a program, for the first three of the kinds that it counts.
class TriGraph : public ui::VBox {
public:
  TriGraph();

  /// Shows an account record, with the trip's amounts by kind under "awards" if there are any.
  virtual void setData(const Value& record);
  void setDataChanged() { setData(Value(data)); }

  /// All kinds that the program counts, in the order in which they are shown; also those that got no block.
  const std::vector<std::string_view>& elitesOrder() const { return elitesOrder_; }
  int valuesCount() const { return static_cast<int>(elitesOrder_.size()); }

  /// Leaves more room above the tiers' names; on by default.
  void setShowWide(bool wide);
  /// False leaves out the lines that split each total into account and trip.
  void setShowProperties(bool show);

  Value data;  ///< What setDataChanged() shows; for a subclass to keep its input in.
  const std::array<EliteBlock*, 3> blocks{&add<EliteBlock>(), &add<EliteBlock>(), &add<EliteBlock>()};

protected:
  /// Empties the graphs. Then setValue() is called for each kind that the program counts, in the order of ELITE_KINDS.
  void hideUVs();
  /// Fills the next block, if there is one left.
  void setValue(std::string_view kind, EliteProgress progress);
  /// Changes the first graph's bars, and none of the labels.
  void updateFirstGraph(double base, double extra);

  // The names of the units.
  std::string MILES = "EQ Miles";
  std::string POINTS = "EQ Points";
  std::string SEGMENTS = "EQ Segments";
  std::string NIGHTS = "EQ Nights";
  std::string STAYS = "EQ Stays";

private:
  std::vector<std::string_view> elitesOrder_;
};

}  // namespace qv
