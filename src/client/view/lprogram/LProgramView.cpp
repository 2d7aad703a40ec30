/*
 * Builds a stack of two pages, a list of accounts and the page of one account, and moves between
 * them. Data reaches both through the model: a binding on its list fills the rows and opens an
 * account whose id was left waiting, while the request callbacks only drive the cycle of alerts,
 * then accounts. Page changes go through setState, which pairs each page with its Back button;
 * leaving the screen is the exception. The account's content must be filled before its page is
 * turned to, since the bonus strip takes its account from there.
 */
#include "client/view/lprogram/LProgramView.h"

#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/Alerts.h"
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/ItemExpanded.h"
#include "client/view/donation/DonateEvent.h"
#include "client/view/lprogram/EmptyTotals.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "client/view/lprogram/PartnerMaxBonus.h"
#include "client/view/lprogram/ProgramExtRenderer.h"
#include "client/view/lprogram/ProgramList.h"
#include "client/view/lprogram/ProgramShortRenderer.h"
#include "client/view/mainview/NavigationEvent.h"
#include "ui/Stage.h"

namespace qv {

using ui::FILL;

LProgramView::LProgramView()
    : WorkArea(MessageStore::LPV_HEADER1, MessageStore::LPV_HEADER2), model_(QuorvaneModelLocator::getInstance()) {}

void LProgramView::createChildren() {
  mainArea_ = &bottomItems().add<ui::ViewStack>({.width = FILL, .height = FILL});
  listPage_ = &mainArea_->addPage<ui::VBox>();
  accountPage_ = &mainArea_->addPage<ui::VBox>();
  mainArea_->setSelectedChild(listPage_);
  createListPage(*listPage_);
  createAccountPage(*accountPage_);

  // The handlers use the list, the header, the content and the bonus strip, so both pages are
  // built before these subscriptions are made.
  keep(model_.lPrograms.bind([this](const Value& programs) { getUserPrograms(programs); }));
  keep(model_.loginStatus.watch([this](int status) {
    if (status == ConfigConstants::LOGIN_STATUS_LOGGED_OUT) forgetUser();
  }));
  on(ui::UiEvent::SHOW, [this] { requestAlerts(); });
  on(ui::UiEvent::HIDE, [this] {
    // An unfinished cycle is dropped together with its busy cursor. The page is then selected
    // directly, not through setState, so leaving the screen raises no HIDE_BACK and moves no
    // focus.
    endCycle();
    mainArea_->setSelectedChild(listPage_);
  });
}

void LProgramView::createListPage(ui::Box& page) {
  page.setStyleName("totalsPage");
  auto& area = page.add<ui::Canvas>({.width = FILL, .height = FILL});
  auto& emptyTotals = area.add<EmptyTotals>();
  auto& sheet = area.add<ui::VBox>({.style = "card totalsSheet", .width = FILL, .height = FILL});
  lstAllCollapsed_ = &sheet.add<ProgramList>(
      {.name = "lstAllCollapsed"}, [] { return ui::make<ProgramShortRenderer>(ProgramShortRenderer::Use::ListRow); });
  sheet.add<ui::Label>({.style = "legendLabel totalsLegend", .width = FILL}, MessageStore::LPV_LEGEND_MESSAGE);

  auto& comment = page.add<ui::HBox>({.style = "buttonRow", .width = FILL});
  comment.add<ui::Text>({.style = "totalsComment", .width = FILL}, MessageStore::LPV_ADD_PROGRAM_COMMENT);
  comment.add<Button>({.height = 24}, MessageStore::LPV_ADD_PROGRAM, "buttonGreen").onClick([this] {
    raise(LProgramEvent::ADD_PROGRAM);
  });

  // The captured names refer to child components, so they outlive this method. The two conditions
  // are not opposites: a value of size 0 that is no array leaves both the sheet and the empty note
  // absent.
  keep(model_.lPrograms.bind([&](const Value& programs) {
    sheet.setPresent(programs.size() > 0);
    emptyTotals.setPresent(programs.isArray() && programs.size() == 0);
  }));
  lstAllCollapsed_->on(DonateEvent::DONATE, [this] { raise(DonateEvent::DONATE); });
  page.on(LProgramEvent::PROGRAM_SELECTED, [this](LProgramEvent& event) { onProgramSelected(Account{event.data}); });
}

void LProgramView::createAccountPage(ui::Box& page) {
  auto& programExpanded = page.add<ItemExpanded>({.height = FILL});
  programExpanded.topItems().set({.padding = Insets{2, 13, 2, 14}});  // As a row of the list, so that nothing jumps.
  programExpHeader_ = &programExpanded.topItems().add<ProgramShortRenderer>({.name = "programExpHeader"});
  programExpanded.bottomItems().add<ui::Rule>();
  programExpContent_ = &programExpanded.bottomItems().add<ProgramExtRenderer>({.width = FILL, .height = FILL});
  page.add<ui::Rule>();
  maxBonus_ = &page.add<PartnerMaxBonus>();

  programExpanded.on(ItemEvent::ITEM_CLICK, [this] { showList(); });
  programExpContent_->on(LProgramEvent::EDIT_PROGRAM, [this](LProgramEvent& event) {
    dispatchEvent(LProgramEvent(LProgramEvent::EDIT_PROGRAM, event.data));
  });
  programExpContent_->on(LProgramEvent::UPDATE_PROGRAM,
                         [this](LProgramEvent& event) { onUpdateProgram(Account{event.data}); });
  // The data here is compared as a record id, whereas UPDATE_PROGRAM carries a whole account.
  // Deleting an account other than the one on the page changes nothing.
  programExpContent_->on(LProgramEvent::DELETE_PROGRAM, [this](LProgramEvent& event) {
    if (isShowingAccount(event.data)) showList();
  });
  maxBonus_->on(LProgramEvent::SHOW_PARTNERS, [this] { onShowPartners(); });
}

// The pages

void LProgramView::setState(State state) {
  if (state == STATE_ACCOUNT) {
    mainArea_->setSelectedChild(accountPage_);
    // The strip is given whatever account the content holds now, so a caller has to set the
    // content first, as showExpandedProgram does.
    maxBonus_->showMaxValue(programExpContent_->dataProvider());
    dispatchEvent(NavigationEvent(NavigationEvent::SHOW_BACK, MessageStore::MV_BACK, [this] { showList(); }));
  } else {
    // Read before the switch, while the account page is still selected. Focus goes back to the row
    // only if it was inside that page, and only if the row still exists, as the pointer to it is
    // weak.
    const bool hadFocus = accountPage_->contains(ui::Stage::current().focus().focused());
    mainArea_->setSelectedChild(listPage_);
    if (hadFocus && chosenRow_) chosenRow_->setFocus();
    raise(NavigationEvent::HIDE_BACK);
  }
}

void LProgramView::onProgramSelected(const Account& account) {
  // The focused component is remembered before the page changes and the focus moves to the
  // account's header.
  chosenRow_ = ui::Stage::current().focus().focused();
  showExpandedProgram(account);
  programExpHeader_->parent()->setFocus();
}

void LProgramView::showExpandedProgram(const Account& account) {
  model_.dataOfExpandedProgram = account.record;
  programExpHeader_->setDataProvider(account.record);
  programExpContent_->setDataProvider(account);
  setState(STATE_ACCOUNT);
}

bool LProgramView::isShowingAccount(const Value& recID) const {
  // The content keeps its account after the list has returned, so a matching id alone does not
  // prove that the page is on the screen.
  return accountPage_->isShowing() && programExpContent_->shows(recID);
}

void LProgramView::setIsPostAddShow(bool holdBack) {
  lstAllCollapsed_->setVisible(!holdBack);
}

void LProgramView::showProgramAfterUpdate() {
  // This relies on the content still holding the account after its page was left; the id then
  // waits for getUserPrograms to use it.
  showProgramExt(programExpContent_->dataProvider().recID());
}

// The requests

void LProgramView::requestAlerts() {
  // The result is not looked at, so a failed answer about the alerts still leads on to the
  // accounts.
  cycle_.sendBusy(QuorvaneEvent::GET_ALL_ALERTS, [this](const RequestResult&) { requestTotals(); });
}

void LProgramView::requestTotals() {
  busyCursor_ = ui::Stage::current().pointer().showBusyCursor();
  // The same pending request serves the second step, so one cancel in endCycle covers both steps.
  cycle_.sendBusy(QuorvaneEvent::GET_USER_LPS, [this](const RequestResult&) { onGetUserLPSResult(); });
}

void LProgramView::onGetUserLPSResult() {
  endCycle();
  // Set whatever the result was. The accounts themselves arrive through the binding on the model's
  // list, not here.
  model_.userLPSReceived = true;
  // An account that was to be opened has not come, so Back has nowhere to lead from.
  if (mainArea_->selectedChild() == listPage_) raise(NavigationEvent::HIDE_BACK);
}

// Runs when the accounts have been answered and again on hiding. The second run finds the deferred
// flag cleared, so HIDE_PRELOADER goes out once for each time the flag is set.
void LProgramView::endCycle() {
  cycle_.cancel();
  busyCursor_ = {};
  setIsPostAddShow(false);
  if (!model_.hasDeferredHide) return;
  model_.hasDeferredHide = false;
  QuorvaneEvent(QuorvaneEvent::HIDE_PRELOADER).dispatch();
}

// The accounts

void LProgramView::getUserPrograms(const Value& programs) {
  lstAllCollapsed_->setPrograms(programs);
  // A hidden screen opens nothing: it would take the Back button from the one that is showing.
  if (!programIdToShow_ || programs.size() == 0 || !visible()) return;
  const Account account = findAccount(programs, *programIdToShow_);
  // The id is used up by the first list with entries, even when it is not found there. An empty
  // list leaves it waiting: with id 7 pending, an empty list and then one holding 7 opens 7.
  programIdToShow_.reset();
  if (account) showExpandedProgram(account);
}

void LProgramView::onUpdateProgram(const Account& account) {
  // An account without a program is reported, and neither the header nor the list is touched.
  if (!account.program()) {
    showAlert("Service error", "Can't update program");
    return;
  }
  if (programExpContent_->shows(account.recID())) programExpHeader_->setDataProvider(account.record);
  lstAllCollapsed_->refresh();  // The request has put the record into the model's list.
}

void LProgramView::onShowPartners() {
  // Program and bonus category travel together in one record; the category is empty while no bonus
  // is shown.
  const Program program = programExpContent_->dataProvider().program();
  const auto data = Value::record({{"program", program.record}, {"type", maxBonus_->type()}});
  dispatchEvent(LProgramEvent(LProgramEvent::SHOW_PARTNERS, data));
}

void LProgramView::forgetUser() {
  // A pending id would otherwise open an account from the next user's list. Hiding the bonus also
  // cancels a request for it that is still running.
  programIdToShow_.reset();
  lstAllCollapsed_->setVerticalScrollPosition(0);
  programExpHeader_->setDataProvider({});
  programExpContent_->clear();
  maxBonus_->hideMaxValue();
}

}  // namespace qv
