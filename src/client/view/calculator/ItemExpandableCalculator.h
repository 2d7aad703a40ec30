#pragma once

#include <vector>

#include "client/view/calculator/ICalculatorExpandedRenderer.h"
#include "client/view/custcomps/DataItemExpandable.h"

namespace qv {

struct CalculatorItemEvent : Event {
  /// The user has opened the item out of its teaser; it is in STATE_EXPANDED by then.
  static constexpr EventType<CalculatorItemEvent> ITEM_PREOPENED_CLICK{"preopenedClick"};

  using Event::Event;
};

/// One flight group or hotel of a result; the model's `calculatorMode` says which when the item is made:
///
///     list.add<ItemExpandableCalculator>().setDataProvider(ResultItemData::forHotel(result, key));
///
/// Once its creation completes it stands part-way open as a teaser. From the time that it leaves that state, it is as
/// high as its body needs when open, and passes on the body's PROGRAM_CHANGED, SHOW_LOGIN_FORM and ADD_PROGRAM.
class ItemExpandableCalculator : public DataItemExpandable<ResultItemData, ICalculatorExpandedRenderer> {
public:
  static constexpr int STATE_PREOPENED = 3;

  ItemExpandableCalculator();

  void setState(int state) override;
  void setDataProvider(ResultItemData data) override;

  /// Without a program until the item's creation has completed.
  SelectedOffer getSelectedLPOffer() const;

protected:
  void onCreationComplete() override;
  void setExpandedState() override;
  void setCollapsedState() override;

private:
  void initializeView();
  void makePreopenedState();
  void removePreopened();
  void onPreOpenedMouseDown();
  void followRenderer();

  const bool isHotel_;
  ui::Component* preOpenedImage_ = nullptr;  ///< Lies over the body exactly while the item is a teaser.
  std::vector<Subscription> rendererListeners_;
};

}  // namespace qv
