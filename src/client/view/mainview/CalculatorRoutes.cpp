#include "client/messages/MessageStore.h"
#include "client/view/calculator/CalculatorSearchView.h"
#include "client/view/mainview/MainView.h"

namespace qv {

CalculatorSearchView& MainView::calculatorSearch() {
  return screen(calculatorSearch_, [this](CalculatorSearchView& view) {
    view.on(CalculatorSearchView::EVENT_SEARCH, to(&MainView::onShowCalculatorForm));
  });
}

void MainView::showCalculatorView() {
  showCalculatorSearchView();
  onShowCalculatorForm();
}

void MainView::showCalculatorSearchView() {
  menu_->selectItemByName(MessageStore::MV_CALCULATOR);
}

void MainView::onShowCalculator() {
  calculatorState_ == STATE_CALCULATOR_SEARCH ? onShowCalculatorSearch() : onShowCalculatorForm();
}

void MainView::onShowCalculatorSearch() {
  setControlState(STATE_CALCULATOR_SEARCH);
}

void MainView::onShowCalculatorForm() {
  setControlState(STATE_CALCULATOR);
  backTo(&MainView::onShowCalculatorSearch);
}

}  // namespace qv
