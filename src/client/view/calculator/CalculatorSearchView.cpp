/*
 * Collects a trip and a ticket, checks them and asks the service for offers. onFindClick keeps a
 * fixed order: validate, close the gaps between airports, build the record, then either reuse the
 * result that the model holds or send a request, whose answer arrives in onFindResult. A reused
 * result raises EVENT_SEARCH at once, a new one when it arrives while the view is visible.
 * oldSearch_ is the trip whose result can be reused, and is empty when there is none. Airlines and
 * ticket classes come through the model, and choosing an airline refills the class list.
 */
#include "client/view/calculator/CalculatorSearchView.h"

#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/Alerts.h"
#include "client/view/calculator/CalculatorLink.h"
#include "client/view/calculator/CalculatorSuggestView.h"
#include "client/view/custcomps/CRadioButton.h"
#include "client/view/custcomps/ComboBox.h"
#include "core/Strings.h"

namespace qv {

using namespace MessageStore;
using ui::Align;
using ui::FILL;
using ui::UiEvent;

namespace {

constexpr double FIELD_WIDTH = 180;
// The check in createRoute and the cut in airportCode share this length, so an entry that passes
// the check yields a full code.
constexpr std::size_t CODE_LENGTH = CalculatorSuggestView::MIN_LENGTH;

/// The first characters of a field's text, as the service wants them.
std::string airportCode(std::string text) {
  while (characterCount(text) > CODE_LENGTH) text.pop_back();
  return toLower(text);
}

/// A caption and the mandatory mark, for a control that is to line up with the fields of the FormItems.
ui::Box& addRow(ui::Box& card, const ui::TextSource& caption, bool mandatory = true) {
  auto& row = card.add<ui::HBox>({.width = FILL, .gap = 4, .valign = Align::Center});
  row.add<ui::Text>({.style = "loginSignLbl", .width = FILL}, caption);
  row.add<ui::Image>({.style = "mandatoryImage", .present = mandatory});
  return row;
}

}  // namespace

CalculatorSearchView::CalculatorSearchView()
    : WorkArea(CSV_HEADER_1, CSV_HEADER_2), model_(QuorvaneModelLocator::getInstance()) {}

void CalculatorSearchView::createChildren() {
  setBottomStyle("screenBody");
  auto& body = bottomItems();
  // Made before createRoute, which hands each airport field to it.
  suggestPanel_ = &body.addOverlay(ui::make<CalculatorSuggestView>());

  body.add<ui::Text>({.width = FILL}, CSV_FIND_COMMENT);
  createRoute(body.add<ui::VBox>({.style = "card calculatorCard", .width = FILL}));
  createTicket(body.add<ui::VBox>({.style = "card calculatorCard", .width = FILL}));

  auto& buttons = body.add<ui::HBox>({.style = "buttonRow", .width = FILL});
  buttons.add<Button>({.name = "btnReset", .height = 24}, "Reset", "buttonGray").onClick([this] { clearState(); });
  auto& btnSearch = buttons.add<Button>({.name = "btnSearch", .height = 24}, CSV_FIND_AWARDS, "buttonGreen");
  btnSearch.onClick([this] { onFindClick(); });

  body.add<ui::Spacer>({.height = FILL});
  auto& foot = body.add<ui::HBox>({.width = FILL, .gap = 4, .valign = Align::Center});
  foot.add<ui::Label>({.style = "legendLabel"}, LEGEND);
  foot.add<ui::Image>({.style = "mandatoryImage"});
  foot.add<ui::Label>({.style = "legendLabel", .width = FILL}, LF_LEGEND_MESSAGE);
  foot.add<AdvancedSettingsLink>();

  on(UiEvent::SHOW, [this] { onShow(); });
  on(UiEvent::HIDE, [this] { onHide(); });
  // Comes last, because clearState touches the panel, the form, the airline list and the trip
  // buttons. A change of the login status thus empties the search.
  keep(model_.loginStatus.bind([this](int) { clearState(); }));
}

void CalculatorSearchView::createRoute(ui::Box& card) {
  card.add<ui::Label>({.style = "heading"}, CSV_POINTS);
  for (std::size_t i = 0; i < airports_.size(); ++i) {
    // Rows 0 and 1, From and To, must be filled. The others are further stops, named txtTo2 and so
    // on.
    const bool mandatory = i < 2;
    auto& row =
        card.add<FormItem>({.name = i == 0 ? "txtFrom" : "txtTo" + std::to_string(i)},
                           i == 0 ? "From:" : (i == 1 ? "To:" : "Then to:"), mandatory ? FormItem::MANDATORY : 0);
    airports_[i] = &row;
    row.setTextFWidth(FIELD_WIDTH);
    if (!mandatory) row.input().setAccessibleName("Destination " + std::to_string(i));
    row.on(UiEvent::ENTER, [this] { onFindClick(); });
    suggestPanel_->serve(row.input());

    auto& rules = form_.field(row);
    if (mandatory) {
      row.input().setDefaultText("City or airport code");
      row.input().setShowDefault(true);
      rules.required(i == 0 ? CSV_EMPTY_FROM : CSV_EMPTY_TO);
    }
    // An empty text passes, so that optional rows may stay empty; in the first two rows the
    // required rule reports it.
    rules.check([&row] { return row.text().empty() || characterCount(row.text()) >= CODE_LENGTH; },
                CSV_SELECT_FROM_LIST);
  }

  auto& types = addRow(card, "Trip:", false).add<ui::HBox>({.width = FIELD_WIDTH, .gap = 16});
  types.add<CRadioButton>("One way").setGroup(&tripType_);
  itemRB1_ = &types.add<CRadioButton>("Return");
  itemRB1_->setGroup(&tripType_);
}

void CalculatorSearchView::createTicket(ui::Box& card) {
  txtAirlineName_ =
      &addRow(card, CSV_AIRLINE).add<ComboBox>({.name = "txtAirlineName", .width = FIELD_WIDTH}, CSV_AIRLINE_LIST);
  boxTicketClass_ = &addRow(card, CSV_TICKET_CLASS);
  txtTicketClassName_ =
      &boxTicketClass_->add<ComboBox>({.name = "txtTicketClassName", .width = FIELD_WIDTH}, CSV_TICKET_LIST);

  txtAirlineName_->setAccessibleName(CSV_AIRLINE);
  txtTicketClassName_->setAccessibleName(CSV_TICKET_CLASS);
  form_.field(*txtAirlineName_).required(CSV_EMPTY_AIRLINE);
  // The row is enabled only while there are classes to choose from, so an airline without classes
  // can be searched for without one.
  form_.field(*txtTicketClassName_).required(CSV_EMPTY_TICKET_CLASS).when([this] {
    return boxTicketClass_->enabled();
  });

  txtAirlineName_->on(UiEvent::VALUE_COMMIT, [this] { onAirlineChange(); });
  keep(model_.AvailAirline.bind([this](const Value& list) { txtAirlineName_->setDataProvider(list, "airline_name"); }));
  // Starts with no classes, in step with an airline list in which nothing is chosen yet, so the
  // class row is disabled.
  model_.AvailTicketClass = Value::list();
  keep(model_.AvailTicketClass.bind([this](const Value& list) {
    txtTicketClassName_->setDataProvider(list, "airlineclass_name");
    txtTicketClassName_->setErrorString({});
    boxTicketClass_->setEnabled(list.size() > 0);
  }));
}

void CalculatorSearchView::onShow() {
  // The list stays in the model, so once it has airlines, showing the view again sends no request.
  if (model_.AvailAirline->size() == 0 && !airlines_.isPending()) airlines_.sendBusy(QuorvaneEvent::GET_AIRLINES, {});
}

void CalculatorSearchView::onHide() {
  airlines_.cancel();
  suggestPanel_->dismiss();
}

void CalculatorSearchView::onAirlineChange() {
  // The exchange stores the new index and returns the old one, so a commit of the same airline
  // leaves the class list alone.
  if (std::exchange(selectAirline_, txtAirlineName_->selectedIndex()) == txtAirlineName_->selectedIndex()) return;
  model_.AvailTicketClass = Value::list(txtAirlineName_->selectedItem()["ticket_classes"].items());
}

void CalculatorSearchView::clearState() {
  suggestPanel_->dismiss();
  search_.cancel();
  form_.clear();
  txtAirlineName_->setSelectedIndex(-1);
  itemRB1_->setSelected(true);
  // If the old trip were kept, entering it again would bring back the held result and not ask the
  // service.
  oldSearch_ = {};
}

void CalculatorSearchView::onFindClick() {
  model_.trackPage("/Button - Calculate");
  suggestPanel_->dismiss();
  if (!form_.validate()) return;
  // Runs after the validation, so that a rejected entry stays in its row, and before searchRecord,
  // so that row i becomes point i.
  closeGaps();

  const Value search = searchRecord();
  // advancedSetChange is set when the ranking settings are confirmed. The held result was made
  // before that, so even the same trip has to be sent again.
  if (!model_.advancedSetChange && deeplyEqual(search, oldSearch_)) {
    raise(EVENT_SEARCH);
    return;
  }
  model_.advancedSetChange = false;
  oldSearch_ = {};  // Until the answer, and after a failure, the model holds the result of another trip.
  for (auto* radio :
       {&model_.currentRBHotel, &model_.currentRBAirline, &model_.currentRBCar, &model_.currentRBCredit}) {
    radio->get().deselect();
  }
  model_.clearBonusesData();
  search_.sendBusy(QuorvaneEvent::GET_USER_OFFERS, search,
                   [this, search](const RequestResult& result) { onFindResult(search, result); });
}

// The service numbers the airports that it was sent, so its messages find their fields only if none is skipped.
void CalculatorSearchView::closeGaps() {
  // next moves on only at a filled row, so it never gets ahead of the current one. Four rows
  // holding A, B, nothing and D become A, B, D and nothing.
  auto next = airports_.begin();
  for (auto* row : airports_) {
    if (row->text().empty()) continue;
    if (auto* gap = *next++; gap != row) {
      gap->setText(row->text());
      row->setText({});
    }
  }
}

Value CalculatorSearchView::searchRecord() const {
  const auto points = Value::list();
  for (const auto* row : airports_) {
    if (!row->text().empty()) points.push(airportCode(row->text()));
  }
  // With no ticket class selected, as for an airline that has none, 0 is sent as its id.
  return Value::record({{"airlineId", txtAirlineName_->selectedItem()["airline_id"].numberOr(0)},
                        {"ticketClId", txtTicketClassName_->selectedItem()["airlineclass_id"].numberOr(0)},
                        {"fType", itemRB1_->selected() ? "return" : "oneway"},
                        {"points", points}});
}

void CalculatorSearchView::onFindResult(const Value& search, const RequestResult& result) {
  if (result.isSuccessfull) {
    oldSearch_ = search;
    if (visible()) raise(EVENT_SEARCH);  // Otherwise the user has moved on to another screen.
    return;
  }

  const Value& errors = result.data;
  txtAirlineName_->setErrorString(errors["airline"].text());
  txtTicketClassName_->setErrorString(errors["ticket_class"].text());
  for (std::size_t i = 0; i < airports_.size(); ++i) {
    // The service's "_0" belongs to the From row and "_1" to the first To row. A row without a
    // message gets an empty text, so that an error from an earlier search does not stay.
    airports_[i]->setErrorString(errors["points"]["_" + std::to_string(i)].text());
  }
  form_.showFirstError();
  // These errors have no row to stand beside, so they come as alerts.
  for (const char* key : {"general", "flight_type"}) {
    if (errors[key].truthy()) showAlert("Error", errors[key].text());
  }
}

}  // namespace qv
