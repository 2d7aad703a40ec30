#pragma once

#include <string>
#include <vector>

#include "client/objects/ValueObjects.h"
#include "client/view/effects/ShineHBox.h"
#include "client/view/offerinfo/TierLabels.h"
#include "ui/Label.h"

namespace qv {

/// The three placements under the values are one and the same: centred.
enum class GraphUnitLabelPlacement { BEFORE_VALUES, UNDER_VALUES_LEFT, UNDER_VALUES_CENTER, UNDER_VALUES_RIGHT };

/// Progress towards the tiers of a program, as one bar: orange for what the account holds, then green for what a trip
/// adds. The tiers' names stand above it and their values below. It fills the width that it is given and takes the
/// height that its labels need; its properties may be set in any order.
class RedeembleGraph : public ui::VBox {
public:
  RedeembleGraph();

  /// The tiers, sorted by value.
  const std::vector<RedeemablePointObject>& dataProvider() const { return tiers_; }
  void setDataProvider(std::vector<RedeemablePointObject> tiers);

  /// What the account holds.
  double baseValue() const { return baseValue_; }
  void setBaseValue(double value) { change(baseValue_, value); }
  /// What the trip adds.
  double extraValue() const { return extraValue_; }
  void setExtraValue(double value) { change(extraValue_, value); }

  /// Puts the first tier at the very start of the bar.
  void setZeroMode(bool on) { change(zeroMode_, on); }
  /// False leaves the trip out of the bar.
  void setShowExtra(bool show) { change(showExtra_, show); }
  /// Gives a value too small to be seen a sliver of the bar; on by default.
  void setCorrectMinMaxOrangeValues(bool on) { change(correctWidths_, on); }
  /// Lets the tiers' names take two lines.
  void setDoubleStringValue(bool on);
  void setShowLabels(bool show);
  /// The least height of the names' row. Only a height between 0 and 40 is taken.
  void setStatusHeight(double height);

  void setToolTipBase(std::string text) { orange().setToolTip(std::move(text)); }
  void setToolTipExtra(std::string text) { green().setToolTip(std::move(text)); }

  /// Reads "MILES" until it is given another text.
  ui::Label& unitTxt() const { return unitTxt_; }
  void setUnitLabelPlacement(GraphUnitLabelPlacement placement);

  TierLabels& statuses() const { return statuses_; }
  TierLabels& values() const { return values_; }
  ui::Component& orange() const;
  ShineHBox& green() const;

private:
  class Bar;

  template <class T>
  void change(T& property, T value) {
    if (std::exchange(property, value) != value) invalidateScale();
  }
  void invalidateScale();
  void showNames();
  /// The scale in a row of that width, which also has to hold the arrow.
  TierScale scaleIn(double width) const;
  std::vector<double> ticksIn(double width) const;

  TierLabels& statuses_;
  Bar& bar_;
  ui::Box& footer_;
  TierLabels& values_;
  ui::Label& unitTxt_;

  std::vector<RedeemablePointObject> tiers_;
  double baseValue_ = 0;
  double extraValue_ = 0;
  bool zeroMode_ = false;
  bool showExtra_ = true;
  bool correctWidths_ = true;
  bool doubleStringValue_ = false;
};

}  // namespace qv
