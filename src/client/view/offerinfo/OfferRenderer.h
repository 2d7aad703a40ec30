#pragma once

#include "client/view/custcomps/CRadioButton.h"
#include "client/view/offerinfo/OfferRow.h"

namespace qv {

/// A bonus and its place in a list.
struct BonusRow {
  BonusOffer data;
  std::string offerType;                       ///< The category.
  int index = -1;                              ///< Among the category's bonuses.
  ui::RadioButtonGroup* bonusGroup = nullptr;  ///< The list's.
  bool isInteractive = false;                  ///< It can be selected for the calculator.
};

/// A limited-time bonus, with the button that registers for it and the radio button that adds it to the calculator's
/// figures. The selection is the model's: a row only shows it, since the list reuses the row for other offers.
class OfferRenderer : public OfferRow {
public:
  OfferRenderer();

  void setData(BonusRow row);

protected:
  explicit OfferRenderer(double columnWidth);

  /// Shows those fields of the record that a search's results name differently, and takes `id_` and `amount_`.
  virtual void readRecord(const BonusRow& row);

  Value id_;
  Value amount_;

private:
  void restoreSelection();
  void onGetBonusClick();
  void onSelectionChange(bool selected);
  /// The service takes the identifier as a text.
  Value bonusId() const { return id_.isNone() ? Value(nullptr) : Value(id_.text()); }

  ui::HBox& textAward_;
  ui::Label& awardNumber_;
  ui::Label& award_;
  ui::Text& textBook_;
  CRadioButton& rButton_;
  BonusRow row_;
};

/// A bonus that the search has found: what to do with the partner, and the program in which that earns the bonus.
class OfferSearchRenderer : public OfferRenderer {
public:
  OfferSearchRenderer();

protected:
  void readRecord(const BonusRow& row) override;

private:
  ui::Label& actionText_;
  SmartImage& lpLogo_;
  ui::Label& lpName_;
};

}  // namespace qv
