#include "client/view/offerinfo/TriGraph.h"

#include <algorithm>
#include <cmath>

#include "client/messages/MessageStore.h"
#include "client/objects/Account.h"
#include "client/objects/Utils.h"
#include "core/RichText.h"

namespace qv {
namespace {

constexpr double WIDE_STATUS_HEIGHT = 20;
constexpr double NARROW_STATUS_HEIGHT = 12;

std::string groupedAmount(double amount) {
  return Utils::formatString(Utils::toPrecision(amount, 2));
}

}  // namespace

EliteBlock::EliteBlock() {
  set({.style = "eliteBlock", .width = ui::FILL, .present = false});
  graph.setZeroMode(true);
  graph.setShowExtra(false);
}

void EliteBlock::show(std::string_view title, const std::string& unit, EliteProgress progress) {
  const Value& value = progress.value;
  txtUVType.setText(std::string(title) + " - ");
  if (value.isNone()) {
    txtUV.setText(MessageStore::LPV_NOT_PROVIDED);
  } else {
    txtUV.setText(std::isfinite(value.number()) ? groupedAmount(value.number() + progress.award) : value.text());
  }
  showShares(value, progress.award);

  graph.setDataProvider(std::move(progress.tiers));
  graph.setBaseValue(value.numberOr(0));
  graph.setExtraValue(progress.award);
  graph.setCorrectMinMaxOrangeValues(!value.isNone());
  graph.setToolTipBase("existing " + unit);
  graph.unitTxt().setText(unit);
  setPresent(true);
}

void EliteBlock::showShares(const Value& account, double trip) {
  const std::string held = account.isNone() ? "0" : escapeMarkup(Utils::formatString(account.text()));
  txtUV_properties.setHtmlText(" <font size='10'>(<font color='#ed9332'>" + held +
                               "</font> account + <font color='#64c35a'>" + groupedAmount(trip) +
                               "</font> trip)</font>");
}

TriGraph::TriGraph() {
  set({.style = "triGraph", .width = ui::FILL});
}

void TriGraph::setData(const Value& record) {
  hideUVs();
  const Account account{record};
  for (const auto kind : ELITE_KINDS) {
    if (!account.program().eliteFlag(kind).truthy()) continue;
    EliteProgress progress{.value = account.eliteValue(kind), .award = record["awards"][kind].numberOr(0)};
    for (const auto& memberClass : account.memberClasses()) {
      progress.tiers.emplace_back(memberClass.name(), memberClass.threshold(kind).number());
    }
    setValue(kind, std::move(progress));
  }
}

void TriGraph::hideUVs() {
  elitesOrder_.clear();
  for (auto* block : blocks) {
    block->show({}, {}, {});
    block->setPresent(false);
  }
}

void TriGraph::setValue(std::string_view kind, EliteProgress progress) {
  // In the order of ELITE_KINDS.
  const std::pair<std::string_view, const std::string&> wordings[] = {{"Elite Qualifying Miles", MILES},
                                                                      {"Elite Qualifying Points", POINTS},
                                                                      {"Elite Qualifying Segments", SEGMENTS},
                                                                      {"Elite Qualifying Nights", NIGHTS},
                                                                      {"Elite Qualifying Stays", STAYS}};
  const auto known = std::find(ELITE_KINDS.begin(), ELITE_KINDS.end(), kind);
  if (known == ELITE_KINDS.end()) return;
  const auto& [title, unit] = wordings[known - ELITE_KINDS.begin()];
  if (elitesOrder_.size() < blocks.size()) blocks[elitesOrder_.size()]->show(title, unit, std::move(progress));
  elitesOrder_.push_back(*known);
}

void TriGraph::updateFirstGraph(double base, double extra) {
  blocks[0]->graph.setBaseValue(base);
  blocks[0]->graph.setExtraValue(extra);
}

void TriGraph::setShowWide(bool wide) {
  for (auto* block : blocks) block->graph.setStatusHeight(wide ? WIDE_STATUS_HEIGHT : NARROW_STATUS_HEIGHT);
}

void TriGraph::setShowProperties(bool show) {
  for (auto* block : blocks) block->txtUV_properties.setPresent(show);
}

}  // namespace qv
