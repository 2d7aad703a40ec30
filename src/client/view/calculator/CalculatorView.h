#pragma once

#include <optional>
#include <vector>

#include "client/controller/PendingRequest.h"
#include "client/objects/ResultData.h"
#include "client/view/custcomps/WorkArea.h"
#include "ui/Animation.h"

namespace qv {

class CalculatorExpandableItemsVBox;
class CalculatorMaxBonus;
class ChangeBonusHelper;
class ItemExpandableCalculator;
class QuorvaneModelLocator;
struct PartnerBonus;
struct ResultItemData;

/// The model's calculator result: one item for each flight group or hotel, and the best partner bonus of the program
/// that is selected in the open one. Raises the three events of CalculatorEvents.h.
class CalculatorView : public WorkArea {
public:
  CalculatorView();

protected:
  void createChildren() override;
  void commitProperties() override;

private:
  void createLinks(ui::Box& row);
  void createLegend(ui::Box& row);

  // The items
  void onResultData(const ResultData& result);
  void parseResultData();
  void createExpandableItem(ResultItemData data);
  void onPreopenedClick(ItemExpandableCalculator& opened);
  void scrollTo(const ItemExpandableCalculator& item);
  void onFlightDescription();

  // The bonuses
  /// None while no item is open.
  std::optional<ChangeBonusHelper> bonusesOfOpenItem() const;
  void changeSelectedProgram();
  void showBonus(const PartnerBonus& best);
  void hideBonus();
  void onShowPartners();

  // The e-mail
  void onDetailsClick();
  void collectDetailsAndSend();

  QuorvaneModelLocator& model_;
  ui::Label* lblDescription_ = nullptr;
  CalculatorExpandableItemsVBox* itemsContainer_ = nullptr;
  std::vector<ItemExpandableCalculator*> items_;  ///< In the order of the list, and so of the flight groups.
  CalculatorMaxBonus* maxBonus_ = nullptr;
  Weak<ui::Component> descScreen_;

  ResultData data_;                  ///< The result that the items show.
  bool canParseResultData_ = false;  ///< The model has a newer one.
  bool shines_ = false;              ///< The shine has been started.
  ui::Animation scroll_;
  PendingRequest settings_;
  PendingRequest email_;
  Subscription busyCursor_;
};

}  // namespace qv
