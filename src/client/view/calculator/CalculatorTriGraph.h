#pragma once

#include <memory>
#include <string>

#include "client/view/calculator/award/AwardContainer.h"
#include "client/view/offerinfo/TriGraph.h"

namespace qv {

/// The elite graphs of a result item: what the account holds and what the trip adds. The first one also counts the
/// selected elite bonuses, and has an award panel beneath it, whose CLOSE this raises as its own.
class CalculatorTriGraph : public TriGraph {
public:
  explicit CalculatorTriGraph(std::unique_ptr<AwardContainer> panel);

  /// Says whose bonuses count, and what the trip earns, from the next setData() on.
  void setTrip(std::string programKey, ProgramAward award);
  /// Shows a program of the result's dictionary.
  void setData(const Value& record) override;

  AwardContainer& awardContainer() const { return awardContainer_; }

private:
  void setAwardCollapsed(bool collapsed);

  AwardContainer& awardContainer_;
  AwardCollapsed& awardCollapsed_;
  std::string programKey_;
  ProgramAward award_;
};

}  // namespace qv
