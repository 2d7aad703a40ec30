/*
 * Builds one row of the award graph and keeps its numbers current. The constructors take what
 * stays fixed, such as logo, name and radio group, and the initial selection. The numbers come
 * through show, which has to run once before the bar has its widths, and again when the values or
 * the end of the scale change. The bar's ends are given in stage coordinates, so that they can be
 * compared with a pointer position.
 */
#include "client/view/calculator/award/AwardViewItem.h"

#include "client/objects/Utils.h"
#include "client/view/calculator/award/GraphSegsHelper.h"
#include "client/view/custcomps/SmartImage.h"

namespace qv {
namespace {

constexpr double LINE_HEIGHT = 16;  // Of the upper line with logo, name and value, and of the bar.
constexpr double LINE_GAP = 2;

Point rightEndOf(const ui::Component& bar) {
  return bar.localToStage({bar.bounds().width, bar.bounds().height / 2});
}

}  // namespace

AwardSelector::AwardSelector(const ItemGraphVO& item, ui::RadioButtonGroup& group) {
  set({.width = WIDTH, .gap = 0, .align = ui::Align::Center});
  add<SmartImage>({.width = LINE_HEIGHT, .height = LINE_HEIGHT}, item.logo);
  rbtn_ = &add<ui::RadioButton>("", "awardRadioButton");
  rbtn_->setAccessibleName(item.label);
  rbtn_->setGroup(&group);
  rbtn_->setSelected(item.selected);
}

GraphRow::GraphRow(const std::string& label) {
  set({.width = WIDTH, .gap = LINE_GAP});
  add<ui::Label>({.style = "awardGraphRowLabel", .height = LINE_HEIGHT}, label);
  auto& bar = add<ui::HBox>();
  awardOrange_ = &bar.add<ui::Component>({.style = "awardOrange", .height = LINE_HEIGHT});
  awardGreen_ = &bar.add<ui::Component>({.style = "awardGreen", .height = LINE_HEIGHT});
}

void GraphRow::show(const ItemGraphVO& item, double endValue) {
  // On a scale to 10,000, a base of 6,000 and an added 3,000 get 99 and 49.5 of the 165 pixels.
  const auto widths = GraphSegsHelper::barWidths(item.baseValue, item.addedValue(), endValue, WIDTH);
  awardOrange_->setWidth(widths.orange);
  awardGreen_->setWidth(widths.green);
}

Point GraphRow::globalBasePoint() const {
  return rightEndOf(*awardOrange_);
}

Point GraphRow::globalExtraPoint() const {
  return rightEndOf(*awardGreen_);
}

void AwardLabel::show(const ItemGraphVO& item) {
  // 0 is a known value and is written out; a missing or negative one leaves the label blank.
  const bool isKnown = item.hasAddedValue() && item.addedValue() >= 0;
  setText(isKnown ? Utils::formatNumber(item.addedValue()) + " " + item.unit : "");
}

AwardViewItem::AwardViewItem(const ItemGraphVO& item, ui::RadioButtonGroup& group)
    : selector(add<AwardSelector>(item, group)),
      row(add<GraphRow>(item.label)),
      label(add<AwardLabel>({.style = "awardLabelText", .width = ui::FILL, .height = LINE_HEIGHT})) {
  set({.style = "awardRow", .width = ui::FILL, .height = HEIGHT});
  setHitMode(ui::HitMode::Area);
  setCursor(Cursor{Cursor::Shape::Hand});

  auto& radio = selector.radioButton();
  // The row hands its hover state on, so the button looks hovered wherever the pointer is in the
  // row.
  on(ui::PointerEvent::ROLL_OVER, [&radio] { radio.setState(ui::Over, true); });
  on(ui::PointerEvent::ROLL_OUT, [&radio] { radio.setState(ui::Over, false); });
  // Leaving the button for another part of the row must not end its hover look, so the state is
  // taken from the row again.
  radio.on(ui::PointerEvent::ROLL_OUT, [this, &radio] { radio.setState(ui::Over, isIn(ui::Over)); });
  // A click only ever selects. A second click on the same row does not clear it.
  on(ui::PointerEvent::CLICK, [&radio] { radio.setSelected(true); });
}

void AwardViewItem::show(const ItemGraphVO& item, double endValue) {
  row.show(item, endValue);
  label.show(item);
}

}  // namespace qv
