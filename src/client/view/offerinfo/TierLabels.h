#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/view/offerinfo/TierScale.h"
#include "ui/Component.h"

namespace qv {

/// The names above a tier graph's bar, or the values below it. Labels that would touch take turns between two rows,
/// and a thin line (the style's "leaderColor") leads from the bar to each one in the far row.
class TierLabels : public ui::Component {
public:
  enum class Side { Above, Below };
  /// Where the tiers stand in a row of that width.
  using Ticks = std::function<std::vector<double>(double width)>;

  TierLabels(Side side, std::string labelStyle, Ticks ticks);

  /// One text for each tier. With `twoLines`, a long one is broken at the blank nearest to its middle.
  void setTexts(const std::vector<std::string>& texts, bool twoLines = false);

protected:
  double measureHeight(double width) override;
  void layoutChildren() override;
  void draw(Drawing& drawing) override;

private:
  struct Plan {
    std::vector<double> ticks;
    std::vector<LabelSlot> slots;
    double nearHeight = 0;
    double farHeight = 0;
  };

  Plan plan(double room);
  /// The top of something that high, `distance` away from the bar.
  double topAt(double distance, double height) const;

  Side side_;
  std::string labelStyle_;
  Ticks ticks_;
};

}  // namespace qv
