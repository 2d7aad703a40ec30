/*
 * Draws a program's elite graphs from its record and switches the panel under the first graph
 * between its open and its collapsed form. setTrip() merely stores the program key and the award,
 * which setData() reads, so a new trip shows only if setTrip() is called first. When the panel
 * closes, it is collapsed before the event is passed on.
 */
#include "client/view/calculator/CalculatorTriGraph.h"

#include <algorithm>

#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Account.h"

namespace qv {

CalculatorTriGraph::CalculatorTriGraph(std::unique_ptr<AwardContainer> panel)
    : awardContainer_(blocks[0]->addChild(std::move(panel))),
      awardCollapsed_(blocks[0]->add<AwardCollapsed>({.name = "selectEliteProgram"})) {
  MILES = "MILES";
  POINTS = "POINTS";
  SEGMENTS = "SEGS";
  NIGHTS = "NIGHTS";
  STAYS = "STAYS";
  setShowWide(false);
  for (auto* block : blocks) {
    block->graph.setUnitLabelPlacement(GraphUnitLabelPlacement::BEFORE_VALUES);
    block->graph.setShowExtra(true);
  }

  // The panel and its collapsed form are the last two children by now, so this index puts the
  // spacer just ahead of them.
  blocks[0]->addChild(ui::make<ui::Spacer>({.height = 1}), blocks[0]->childCount() - 2);  // Between graph and panel.
  awardContainer_.setAward(ConfigConstants::AWARD_ELITE);
  awardCollapsed_.onClick([this] { setAwardCollapsed(false); });
  awardContainer_.on(CloseEvent::CLOSE, [this](CloseEvent& event) {
    setAwardCollapsed(true);
    dispatchEvent(event);
  });
}

void CalculatorTriGraph::setTrip(std::string programKey, ProgramAward award) {
  programKey_ = std::move(programKey);
  award_ = std::move(award);
}

void CalculatorTriGraph::setData(const Value& record) {
  data = record;
  const ResultProgram program{record};
  const auto counted = program.eliteKinds();
  hideUVs();
  for (const auto kind : ELITE_KINDS) {
    if (std::find(counted.begin(), counted.end(), kind) == counted.end()) continue;
    setValue(kind, {program.eliteTiers(kind), program.held(kind), award_.earned(kind).numberOr(0)});
  }
  if (elitesOrder().empty()) return;

  const auto first = elitesOrder().front();
  // The graphs above were given what the trip earns without bonuses. The first one is now updated
  // with them: 500 earned and 250 in selected bonuses make a trip of 750.
  const double trip = award_.earned(first).numberOr(0) +
                      QuorvaneModelLocator::getInstance().getBonus(programKey_, ConfigConstants::AWARD_ELITE);
  updateFirstGraph(program.held(first).numberOr(0), trip);
  blocks[0]->showShares(program.held(first), trip);
}

void CalculatorTriGraph::setAwardCollapsed(bool collapsed) {
  awardCollapsed_.setPresent(collapsed);
  awardContainer_.setPresent(!collapsed);
  collapsed ? awardCollapsed_.setFocus() : awardContainer_.present();
}

}  // namespace qv
