/*
 * Draws an account's and a trip's progress on a scale of tiers, with the tiers' names and values
 * lined up to it. Setters store a property and invalidate what depends on it; the positions are
 * worked out anew at layout. The bar and both label rows get them from scaleIn(), which is what
 * keeps ticks and labels together. That holds only while all three rows are given the same width.
 */
#include "client/view/offerinfo/RedeembleGraph.h"

#include <algorithm>
#include <cmath>

#include "client/objects/Utils.h"
#include "client/view/effects/ShineEffectManager.h"
#include "ui/Image.h"

namespace qv {
namespace {

using ui::FILL;

constexpr double BAR_HEIGHT = 15;
constexpr double RIM = 2;  // Of the track, to the left of the bars.
constexpr Size ARROW{12, 21};
constexpr double ARROW_OVERHANG = 8;  // Beyond the track; the rest of the arrow covers the track's end.
constexpr Size TICK{2, 11};
constexpr double UNIT_WIDTH = 40;  // Before the values; fixed, so that the bars of several graphs line up.
constexpr double DEFAULT_STATUS_HEIGHT = 20;
constexpr double MAX_STATUS_HEIGHT = 40;

}  // namespace

/// The track, and on it the two bars, the ticks and the arrows.
class RedeembleGraph::Bar : public ui::Component {
public:
  explicit Bar(const RedeembleGraph& graph) : graph_(graph) { set({.width = FILL, .height = ARROW.height}); }

  ui::Component& graphBack = add<ui::Component>({.style = "redeemGraphBackground"});
  ui::Component& orange = add<ui::Component>({.name = "orange", .style = "redeemOrangeFill"});
  ShineHBox& green = add<ShineHBox>({.name = "green", .style = "redeemGreenFill"});

protected:
  // Computes the scale from the current width, then measures both bars on it. In a width of 300
  // the scale gets 290, the track ends at 292 with its rim, and the arrow takes 288 to 300,
  // covering the last 4 of the track.
  void layoutChildren() override {
    const Rect area = contentArea();
    const TierScale scale = graph_.scaleIn(area.width);
    const double extra = graph_.showExtra_ ? graph_.extraValue_ : 0;
    const TierBars bars = measureBars(scale, graph_.baseValue_, extra, graph_.correctWidths_);

    const double start = area.x + RIM;
    const double top = area.y + (area.height - BAR_HEIGHT) / 2;
    graphBack.place({area.x, top, RIM + scale.width, BAR_HEIGHT});
    orange.place({start, top, bars.account, BAR_HEIGHT});
    // Starts where the orange bar ends, so any widening of the account's bar pushes the trip's
    // along.
    green.place({start + bars.account, top, bars.trip, BAR_HEIGHT});
    lines_.show(scale.ticks());
    // The ticks count from the start of the scale, so their component begins after the rim, as the
    // bars do.
    lines_.place({start, top, scale.width, BAR_HEIGHT});

    arrowOrange_.setVisible(bars.arrow == TierBars::Arrow::Orange);
    arrowGreen_.setVisible(bars.arrow == TierBars::Arrow::Green);
    for (auto* arrow : {&arrowOrange_, &arrowGreen_}) {
      arrow->place({area.right() - ARROW.width, area.y, ARROW.width, ARROW.height});
    }
  }

private:
  class Ticks : public ui::Component {
  public:
    // Lies over the bars, and would otherwise take the pointer from them and their tool tips.
    Ticks() { setHitMode(ui::HitMode::None); }

    void show(std::vector<double> ticks) {
      // Has to copy the ticks, not move them, because the old ones are compared with the parameter
      // afterwards.
      if (std::exchange(ticks_, ticks) != ticks) invalidateDisplayList();
    }

  protected:
    void draw(Drawing& drawing) override {
      for (const double x : ticks_) {
        const Rect tick{std::round(x) - TICK.width / 2, (BAR_HEIGHT - TICK.height) / 2, TICK.width, TICK.height};
        // In zero mode the first tier stands at 0, the start of the bar, and gets no line.
        if (x > 0) drawing.emplace_back(RectShape{.rect = tick, .fill = Color{0xFFFFFF}});
      }
    }

  private:
    std::vector<double> ticks_;
  };

  const RedeembleGraph& graph_;
  Ticks& lines_ = add<Ticks>();
  ui::Image& arrowOrange_ = add<ui::Image>({.name = "arrowOrange", .style = "imageGraphArrowOrange"});
  ui::Image& arrowGreen_ = add<ui::Image>({.name = "arrowGreen", .style = "imageGraphArrowGreen"});
};

// The bar and the label rows receive `this` while tiers_ is not yet constructed. They may only
// keep it here and ask for the scale later, when they are measured or laid out.
RedeembleGraph::RedeembleGraph()
    : statuses_(add<TierLabels>(TierLabels::Side::Above, "redeemGraphStatusLabel",
                                [this](double width) { return ticksIn(width); })),
      bar_(add<Bar>(*this)),
      footer_(add<ui::Box>({.width = FILL})),
      values_(footer_.add<TierLabels>(TierLabels::Side::Below, "redeemGraphValueLabel",
                                      [this](double width) { return ticksIn(width); })),
      unitTxt_(footer_.add<ui::Label>({.style = "redeemGraphUnitLabel", .width = FILL}, "MILES")) {
  setWidth(FILL);
  setStatusHeight(DEFAULT_STATUS_HEIGHT);
  ShineEffectManager::getInstance().registerUnderBrightnessEffectControl(green());
}

ui::Component& RedeembleGraph::orange() const {
  return bar_.orange;
}

ShineHBox& RedeembleGraph::green() const {
  return bar_.green;
}

void RedeembleGraph::setDataProvider(std::vector<RedeemablePointObject> tiers) {
  tiers_ = std::move(tiers);
  // The scale and the search for the next tier both need ascending values. Tiers of equal value
  // keep the order in which they came.
  std::stable_sort(tiers_.begin(), tiers_.end(), [](const auto& a, const auto& b) { return a.value() < b.value(); });

  std::vector<std::string> values;
  for (const auto& tier : tiers_) values.push_back(Utils::formatNumber(tier.value()));
  values_.setTexts(values);
  // Reads tiers_ after the sort, so that name, value and tick of a tier share one index.
  showNames();
  unitTxt_.setPresent(!tiers_.empty());
  invalidateScale();
}

void RedeembleGraph::showNames() {
  std::vector<std::string> names;
  for (const auto& tier : tiers_) names.push_back(tier.label());
  statuses_.setTexts(names, doubleStringValue_);
}

void RedeembleGraph::setDoubleStringValue(bool on) {
  if (std::exchange(doubleStringValue_, on) != on) showNames();
}

void RedeembleGraph::setShowLabels(bool show) {
  statuses_.setPresent(show);
  values_.setPresent(show);
}

void RedeembleGraph::setStatusHeight(double height) {
  if (height > 0 && height < MAX_STATUS_HEIGHT) statuses_.set({.minHeight = height});
}

// Moves the unit in front of the values and indents the names and the bar by the same 40. All
// three rows then lose equal width at the left, and the ticks stay above their values.
void RedeembleGraph::setUnitLabelPlacement(GraphUnitLabelPlacement placement) {
  if (placement != GraphUnitLabelPlacement::BEFORE_VALUES) return;
  footer_.setDirection(ui::Direction::Horizontal);
  footer_.setChildIndex(unitTxt_, 0);
  unitTxt_.set({.style = "redeemGraphUnitLabel redeemGraphUnitBefore", .width = UNIT_WIDTH});
  statuses_.setStyle("paddingLeft", UNIT_WIDTH);
  bar_.setStyle("paddingLeft", UNIT_WIDTH);
}

// The label rows have to be measured again, since labels that move may need a second row and more
// height. The bar's height is fixed, so it only needs a new layout.
void RedeembleGraph::invalidateScale() {
  statuses_.invalidateSize();
  values_.invalidateSize();
  bar_.invalidateDisplayList();
}

// With four tiers in a width of 300, 290 remain for the scale; 40 of that is kept beyond the last
// tier, and the ticks stand 62.5 apart, at 62.5, 125, 187.5 and 250.
TierScale RedeembleGraph::scaleIn(double width) const {
  std::vector<double> values;
  for (const auto& tier : tiers_) values.push_back(tier.value());
  return scaleTiers(std::move(values), width - RIM - ARROW_OVERHANG, zeroMode_);
}

std::vector<double> RedeembleGraph::ticksIn(double width) const {
  auto ticks = scaleIn(width).ticks();
  // The label rows start at the track's edge, not after its rim, so 62.5 on the scale becomes 64.5
  // for a label.
  for (double& tick : ticks) tick += RIM;
  return ticks;
}

}  // namespace qv
