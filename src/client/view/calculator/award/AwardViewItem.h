#pragma once

#include "client/view/calculator/award/VO/ItemGraphVO.h"
#include "ui/Button.h"

namespace qv {

/// A program's logo above its radio button.
class AwardSelector : public ui::VBox {
public:
  static constexpr double WIDTH = 28;

  AwardSelector(const ItemGraphVO& item, ui::RadioButtonGroup& group);

  ui::RadioButton& radioButton() const { return *rbtn_; }

private:
  ui::RadioButton* rbtn_;
};

/// A program's name above its bar: orange for the account, then green for what is added.
class GraphRow : public ui::VBox {
public:
  static constexpr double WIDTH = 165;

  explicit GraphRow(const std::string& label);

  void show(const ItemGraphVO& item, double endValue);

  // The right ends of the two parts, at half their height, on the stage.
  Point globalBasePoint() const;
  Point globalExtraPoint() const;

private:
  ui::Component* awardOrange_;
  ui::Component* awardGreen_;
};

/// The added value, with its unit.
class AwardLabel : public ui::Label {
public:
  void show(const ItemGraphVO& item);
};

/// One row of the award comparison graph. All of it acts as its radio button.
class AwardViewItem : public ui::HBox {
public:
  static constexpr double HEIGHT = 45;

  AwardViewItem(const ItemGraphVO& item, ui::RadioButtonGroup& group);

  /// Shows the record's values on a scale that ends at `endValue`.
  void show(const ItemGraphVO& item, double endValue);

  AwardSelector& selector;
  GraphRow& row;
  AwardLabel& label;
};

}  // namespace qv
