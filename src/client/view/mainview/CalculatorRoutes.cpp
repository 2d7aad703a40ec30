/*
 * Holds the part of MainView that leads to the calculator: its search screen, its result form and
 * the ways out to other screens. Both screens are reached through setControlState, which remembers
 * the last one shown in calculatorState_.
 */
#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/calculator/CalculatorEvents.h"
#include "client/view/calculator/CalculatorSearchView.h"
#include "client/view/calculator/CalculatorView.h"
#include "client/view/mainview/MainView.h"

namespace qv {

CalculatorSearchView& MainView::calculatorSearch() {
  return screen(calculatorSearch_, [this](CalculatorSearchView& view) {
    view.on(CalculatorSearchView::EVENT_SEARCH, to(&MainView::onShowCalculatorForm));
  });
}

CalculatorView& MainView::calculator() {
  return screen(calculator_, [this](CalculatorView& view) {
    view.on(AddProgramEvent::ADD_PROGRAM,
            [this](AddProgramEvent& event) { onAddProgramFromCalculator(event.programId); });
    view.on(CalculatorEvent::SHOW_PARTNERS, [this](CalculatorEvent& event) { onShowPartnersCalc(event.data); });
    view.on(ShowLoginFormEvent::SHOW_LOGIN_FORM, to(&MainView::onShowLoginForm));
  });
}

void MainView::showCalculatorView() {
  showCalculatorSearchView();
  onShowCalculatorForm();
}

void MainView::showCalculatorSearchView() {
  // Marks the menu item only and does not change the screen.
  menu_->selectItemByName(MessageStore::MV_CALCULATOR);
}

void MainView::onShowCalculator() {
  // The menu leads back to whichever calculator screen was open last.
  calculatorState_ == STATE_CALCULATOR_SEARCH ? onShowCalculatorSearch() : onShowCalculatorForm();
}

void MainView::onShowCalculatorSearch() {
  setControlState(STATE_CALCULATOR_SEARCH);
}

void MainView::onShowCalculatorForm() {
  setControlState(STATE_CALCULATOR);
  // Must come after setControlState, which clears the Back button on every change of screen.
  backTo(&MainView::onShowCalculatorSearch);
}

void MainView::onAddProgramFromCalculator(const std::string& programId) {
  // Stored before the switch, so that the id is in the model by the time the screen shows.
  model_.lAvailSelectedProgramId = programId;
  setControlState(STATE_ADD_PROGRAM);
  menu_->selectItemByName(MessageStore::MV_LPROGRAMS);
}

}  // namespace qv
