/*
 * Turns the model's calculator result into a list of expandable items, and keeps the bonus panel,
 * the description and the e-mail in line with it. onResultData() only marks the result as new;
 * commitProperties() then rebuilds the list through parseResultData(). For flights, items_ runs
 * parallel to the flight groups of data_, so a position in one is an index into the other. Changes
 * of the open item and of its program meet in changeSelectedProgram(), which works out the bonus
 * anew each time.
 */
#include "client/view/calculator/CalculatorView.h"

#include <algorithm>

#include "client/controller/Popups.h"
#include "client/messages/MessageStore.h"
#include "client/view/Alerts.h"
#include "client/view/calculator/CalculatorEvents.h"
#include "client/view/calculator/CalculatorExpandableItemsVBox.h"
#include "client/view/calculator/CalculatorLink.h"
#include "client/view/calculator/CalculatorMaxBonus.h"
#include "client/view/calculator/ChangeBonusHelper.h"
#include "client/view/calculator/DescriptionScreens.h"
#include "client/view/calculator/RankingSettings.h"
#include "client/view/calculator/TripTexts.h"
#include "client/view/custcomps/ItemEvent.h"
#include "client/view/effects/ShineEffectManager.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "ui/Stage.h"

namespace qv {

using namespace MessageStore;
using ui::Align;
using ui::FILL;

namespace {

constexpr double SCROLL_DURATION = 300;

std::string describe(const ResultData& result) {
  const SearchData search(result);
  if (result.isHotel()) return CLV_HOTEL_DESC_PREF.get() + search.location();
  const TicketData ticket(result);
  // Without segments there is no trip to describe. The empty text makes parseResultData() hide the
  // label.
  if (ticket.segments().empty()) return {};
  return CLV_FLIGHT_DESC_PREF.get() + formatTicketPrice(ticket) + " " + search.airportFrom() + "-" + search.airportTo();
}

}  // namespace

CalculatorView::CalculatorView() : WorkArea(CLV_SUMMARY_HEADER), model_(QuorvaneModelLocator::getInstance()) {}

void CalculatorView::createChildren() {
  auto& summary = topItems().add<ui::VBox>({.width = FILL, .align = Align::End});
  lblDescription_ = &summary.add<ui::Label>({.name = "lblDescription", .style = "calculatorDescriptionLabel"});
  lblDescription_->onClick([this] { onFlightDescription(); });

  setBottomStyle("calculatorWorkAreaBottom");
  auto& body = bottomItems();
  createLinks(body.add<ui::HBox>({.width = FILL, .valign = Align::Center}));
  // The items scroll away under the rule.
  auto& list = body.add<ui::VBox>({.width = FILL, .height = FILL});
  list.add<ui::Rule>();
  itemsContainer_ =
      &list.add<CalculatorExpandableItemsVBox>({.name = "itemsContainer", .width = FILL, .height = FILL, .gap = 3});
  enableDragScrolling(*itemsContainer_);
  maxBonus_ = &body.add<CalculatorMaxBonus>({.name = "maxBonus", .present = false});
  createLegend(body.add<ui::HBox>({.style = "calculatorLegend", .width = FILL}));

  itemsContainer_->on(ItemSelectionEvent::SELECTION_CHANGED, [this] { changeSelectedProgram(); });
  maxBonus_->on(CalculatorEvent::SHOW_PARTNERS, [this] { onShowPartners(); });
  keep(model_.resultData.bind([this](const ResultData& result) { onResultData(result); }));
  // All that shines is on this screen, so no other needs the timer.
  on(ui::UiEvent::HIDE, [] { ShineEffectManager::getInstance().stopEffect(); });
  on(ui::UiEvent::SHOW, [this] {
    if (shines_) ShineEffectManager::getInstance().playEffect();
  });
}

void CalculatorView::createLinks(ui::Box& row) {
  row.add<AdvancedSettingsLink>();
  row.add<ui::Spacer>({.width = FILL});
  // A disabled link takes no pointer, so the box around it holds the tip that says why.
  auto& holder = row.add<ui::HBox>();
  auto& detailsLink = holder.add<CalculatorLink>({.name = "detailsLink"}, "E-mail Details", "calculatorDetailsLink");
  detailsLink.onClick([this] { onDetailsClick(); });
  keep(model_.loginStatus.bind([this, &holder, &detailsLink](int) {
    detailsLink.setEnabled(model_.isLoggedIn());
    holder.setToolTip(model_.isLoggedIn() ? "" : "Available only for signed in users");
  }));
}

void CalculatorView::createLegend(ui::Box& row) {
  row.add<ui::Label>({.style = "legendLabel"}, LEGEND);
  row.add<ui::Image>({.style = "imageLegOrange"});
  row.add<ui::Label>({.style = "legendLabel"}, CLV_LEGEND_ACNT_MILES);
  row.add<ui::Image>({.style = "imageLegGreen"});
  row.add<ui::Label>({.style = "legendLabel"}, CLV_LEGEND_TRIP_MILES);
}

// The items

void CalculatorView::onResultData(const ResultData& result) {
  // Set for an empty result too, so that a sign-out clears the list at the next commit. Several
  // results that arrive before that commit cost one rebuild, which reads the newest from the
  // model.
  canParseResultData_ = true;
  invalidateProperties();

  if (!result) {
    // A sign-out. Nothing that was the user's may stay, or come later.
    settings_.cancel();
    email_.cancel();
    // The e-mail's callback normally takes the busy cursor away, but it does not run once the
    // request is cancelled.
    busyCursor_.cancel();
    if (descScreen_) removePopup(*descScreen_);
  } else if (model_.isLoggedIn()) {
    // A web page ranks its own calculations by the stored settings, so those follow the user's.
    settings_.send(QuorvaneEvent::GET_ADVANCED_SETTINGS, [](const RequestResult& answer) {
      // A failed answer leaves the stored settings as they were.
      if (answer.isSuccessfull && Platform::current().page) RankingSettings::fromAnswer(answer.data).store();
    });
  }
}

void CalculatorView::commitProperties() {
  // The flag is cleared before the work starts, so a result that arrives during the rebuild marks
  // the view for another one.
  if (std::exchange(canParseResultData_, false)) parseResultData();
}

void CalculatorView::parseResultData() {
  // A running step holds a reference to an item, so the animation must stop before the items are
  // removed.
  scroll_.stop();
  itemsContainer_->setCurrentExpandedItem(nullptr);
  itemsContainer_->setNeedIgnoreEvents(true);
  itemsContainer_->removeAllChildren();
  itemsContainer_->setVerticalScrollPosition(0);
  // These are plain pointers to the children just removed, so they must go together with them.
  items_.clear();

  data_ = model_.resultData;
  model_.calculatorMode = data_.isHotel() ? ConfigConstants::HOTELS_MODE : ConfigConstants::AIRLINES_MODE;
  lblDescription_->setText(describe(data_));
  lblDescription_->setVisible(!lblDescription_->text().empty());

  if (data_.isHotel()) {
    for (const auto& key : ResultDictionary(data_).partnerKeys(PartnerKind::Hotel)) {
      createExpandableItem(ResultItemData::forHotel(data_, key));
    }
  } else if (!TicketData(data_).segments().empty()) {
    // Each group gives one item, in the same order, because bonusesOfOpenItem() uses the item's
    // position to find its group.
    for (const auto& group : viewsOf<FlightGroup>(data_.flightGroups())) {
      createExpandableItem(ResultItemData::forFlight(data_, group, model_.isLoggedIn()));
    }
  }

  if (items_.size() != 1) return;
  // There is nothing to choose from, so the teaser is skipped: after the item's own listener, which makes it one.
  auto& only = *items_.front();
  const auto open = [this, &only] {
    // Lifts what parseResultData() has set, as onPreopenedClick() does for an item that the user
    // opens.
    itemsContainer_->setNeedIgnoreEvents(false);
    only.expand();
  };
  only.on(ui::UiEvent::CREATION_COMPLETE, open, {.priority = -1});
}

void CalculatorView::createExpandableItem(ResultItemData data) {
  auto& item = itemsContainer_->add<ItemExpandableCalculator>();
  items_.push_back(&item);
  item.on(CalculatorItemEvent::ITEM_PREOPENED_CLICK, [this, &item] { onPreopenedClick(item); });
  item.on(ItemEvent::ITEM_EXPANDED, [this, &item] { scrollTo(item); });
  item.on(ProgramChangedEvent::PROGRAM_CHANGED, [this] { changeSelectedProgram(); });
  item.on(ShowLoginFormEvent::SHOW_LOGIN_FORM, [this] { raise(ShowLoginFormEvent::SHOW_LOGIN_FORM); });
  item.on(AddProgramEvent::ADD_PROGRAM,
          [this](AddProgramEvent& event) { dispatchEvent(AddProgramEvent(event.programId)); });
  // Comes after the listeners, so that an event which the item raises while it takes its data is
  // not missed.
  item.setDataProvider(std::move(data));
}

void CalculatorView::onPreopenedClick(ItemExpandableCalculator& opened) {
  // The others are collapsed while the container is still told to ignore events after a rebuild.
  // Only then is the clicked item made the current one.
  for (auto* item : items_) {
    if (item != &opened) item->collapse();
  }
  itemsContainer_->setNeedIgnoreEvents(false);
  itemsContainer_->setCurrentExpandedItem(&opened);
}

void CalculatorView::scrollTo(const ItemExpandableCalculator& item) {
  if (&item != itemsContainer_->selectedItem()) return;  // A teaser has opened as far as it goes.
  scroll_.play({.duration = SCROLL_DURATION,
                .step = [this, &item, from = itemsContainer_->verticalScrollPosition()](double progress) {
                  // Worked out at every step, since the item's place and the scroll range may
                  // change while the animation runs. An item at 900 in a list that scrolls to 700
                  // at most ends the scroll at 700.
                  const double to = std::min(item.bounds().y, itemsContainer_->maxScrollPosition().y);
                  itemsContainer_->setVerticalScrollPosition(ui::interpolate(from, to, progress));
                }});
}

void CalculatorView::onFlightDescription() {
  // Keeps at most one description open, however often the label is clicked.
  if (descScreen_) removePopup(*descScreen_);
  if (data_.isHotel()) {
    descScreen_ = showPopup(ui::make<HotelDescriptionScreen>(data_));
  } else {
    descScreen_ = showPopup(ui::make<FlightDescriptionScreen>(data_));
  }
}

// The bonuses

std::optional<ChangeBonusHelper> CalculatorView::bonusesOfOpenItem() const {
  const auto open = std::find(items_.begin(), items_.end(), itemsContainer_->selectedItem());
  // This is also the way out when nothing is selected, as items_ holds no null pointer.
  if (open == items_.end()) return std::nullopt;
  // If the third item is open, the index is 2, and the helper reads the third flight group.
  return ChangeBonusHelper(data_, open - items_.begin(), (*open)->getSelectedLPOffer());
}

void CalculatorView::changeSelectedProgram() {
  auto bonuses = bonusesOfOpenItem();
  const auto best = bonuses ? bonuses->bestBonus() : std::nullopt;
  // A selected program without a bonus is treated like no selection: the panel is hidden and
  // LP_UNSELECTED is dispatched.
  if (!best) return hideBonus();
  showBonus(*best);
  // The selected item is not null here, since a bonus is only found for an item in items_.
  const Value program = itemsContainer_->selectedItem()->getSelectedLPOffer().lpId;
  QuorvaneEvent(QuorvaneEvent::LP_SELECTED, program).dispatch();
}

void CalculatorView::showBonus(const PartnerBonus& best) {
  // The first bonus starts the shine, and later calls find shines_ set already. If the view is
  // hidden at that moment, only the flag is set, and the SHOW listener from createChildren()
  // starts the shine when the view appears.
  if (!std::exchange(shines_, true) && visible()) ShineEffectManager::getInstance().playEffect();
  maxBonus_->setDataProvider(best);
  maxBonus_->setPresent(true);
}

void CalculatorView::hideBonus() {
  maxBonus_->setPresent(false);
  QuorvaneEvent(QuorvaneEvent::LP_UNSELECTED).dispatch();
}

void CalculatorView::onShowPartners() {
  if (const auto bonuses = bonusesOfOpenItem()) {
    dispatchEvent(
        CalculatorEvent(CalculatorEvent::SHOW_PARTNERS, bonuses->partnerOffers(maxBonus_->bonusType()).record));
  }
}

// The e-mail

void CalculatorView::onDetailsClick() {
  // A further click while the request is on its way would otherwise send the details again.
  if (email_.isPending()) return;
  busyCursor_ = ui::Stage::current().pointer().showBusyCursor();
  collectDetailsAndSend();
}

void CalculatorView::collectDetailsAndSend() {
  const auto flightGroups = Value::list();
  const auto bonuses = Value::list();
  for (const auto* item : items_) {
    const auto choice = Value::record();
    // Added ahead of the test below, so that an item without a program keeps its place. If the
    // second of three items has none, the list holds a filled record, an empty one and a filled
    // one.
    flightGroups.push(choice);
    const auto selected = item->getSelectedLPOffer();
    if (!selected.hasProgram()) continue;
    choice.set("lpId", selected.lpId);
    if (!data_.isHotel()) choice.set("ticketId", selected.ticketId);
    for (const auto& bonus : model_.getBonusesForLP(selected.lpId)) bonuses.push(bonus);
  }

  const auto details =
      Value::record({{"resultData", data_.record}, {"flightGroups", flightGroups}, {"bonuses", bonuses}});
  email_.send(QuorvaneEvent::EMAIL_DETAILS, details, [this](const RequestResult& result) {
    // Done before the outcome is looked at, so the cursor is released after a failure as well.
    busyCursor_.cancel();
    showAlert(CLV_ALERT_HEAD, result.isSuccessfull ? CLV_DETAILS_SENT_MESS : CLV_DETAILS_SENT_ERR);
  });
}

}  // namespace qv
