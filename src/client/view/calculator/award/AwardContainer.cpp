/*
 * Puts a class combo box and a close button above a graph of programs. setData fills the combo box
 * and shows the default class; a change of class rebuilds the graph's rows from the shared
 * AwardData. The selection lives in two places: the graph's radio buttons hold the current choice,
 * while data_->selectedLP is what a rebuild selects again. Closing reports the choice in a
 * CloseEvent and does not hide the panel itself.
 */
#include "client/view/calculator/award/AwardContainer.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/view/mainview/ViewHelper.h"

namespace qv {

using ui::FILL;

AwardCollapsed::AwardCollapsed() {
  setStyleName("calculatorComboBack");
  setHitMode(ui::HitMode::Whole);
  add<ui::Label>({.style = "calculatorComboList"}, "Select different program");
}

AwardContainer::AwardContainer(const char* comboLabel) {
  set({.style = "awardContainerAirline", .width = FILL, .height = HEIGHT, .present = false});
  auto& header = add<ui::HBox>({.style = "awardHeader", .width = FILL});
  header.add<ui::Label>(comboLabel);
  awardCombo_ = &header.add<ComboBox>({.name = "awardCombo", .width = FILL}, "", "awardComboBox");
  close_ = &header.add<ui::Label>({.style = "awardClose"}, "x");
  itemGraph_ = &add<ItemGraph>({.width = FILL, .height = FILL});

  awardCombo_->setAccessibleName(comboLabel);
  awardCombo_->on(ui::UiEvent::CHANGE, [this] { changeAward(); });
  close_->setAccessibleName("Close");
  close_->setToolTip("Close and show the selected program");
  // Both values are read at the click, so the event carries the choice as it then stands.
  close_->onClick([this] { dispatchEvent(CloseEvent(ticketId(), itemGraph_->getSelectedProgramId())); });
}

void AwardContainer::setData(std::shared_ptr<AwardData> data) {
  data_ = std::move(data);
  std::vector<std::string> names;
  for (const auto& choice : data_->choices) names.push_back(choice.ticketClass.name);
  awardCombo_->setItems(std::move(names));
  awardCombo_->setSelectedIndex(data_->indexOf(data_->defaultTicket));
  // The rows are rebuilt even if the index is the same as before, since the data behind it is new.
  changeAward();
}

void AwardContainer::selectItemByIdAndTicket(const std::string& programId, const std::string& ticketId) {
  // Has to come before changeAward, as rowOf marks the selected row by this key.
  data_->selectedLP = programId;
  const int index = data_->indexOf(ticketId);
  // A class that is not among the choices leaves the combo box as it is. For the current class no
  // rebuild is needed, and selectItem below is enough.
  if (index >= 0 && index != awardCombo_->selectedIndex()) {
    awardCombo_->setSelectedIndex(index);
    changeAward();
  }
  itemGraph_->selectItem(programId);
}

void AwardContainer::updateBonuses() {
  const auto& model = QuorvaneModelLocator::getInstance();
  // Changes the records in place, so the rows stay, and with them the user's selection and scroll
  // position.
  itemGraph_->updateItems([&](ItemGraphVO& item) { item.bonusValue = model.getBonus(item.id, award_); });
}

// The hotel panel's combo box is disabled, so there the close button gets the focus.
void AwardContainer::present() {
  scrollIntoView();
  (awardCombo_->enabled() ? awardCombo_ : close_)->setFocus();
}

std::string AwardContainer::ticketId() const {
  // Guards the access to choices, as the index is negative while nothing is selected.
  const int index = awardCombo_->selectedIndex();
  return index < 0 ? std::string() : data_->choices[index].ticketClass.key;
}

void AwardContainer::changeAward() {
  std::vector<ItemGraphVO> items;
  for (const auto& award : data_->awardsOf(ticketId())) items.push_back(rowOf(award));
  itemGraph_->setData(std::move(items));
}

ItemGraphVO AwardContainer::rowOf(const ProgramAward& award) const {
  const std::string key = award.programKey();
  const ResultProgram program = data_->dictionary.program(key);
  const bool isElite = award_ == ConfigConstants::AWARD_ELITE;
  const auto kinds = program.eliteKinds();
  // A program without elite kinds goes on with an empty kind; front() must not be called on an
  // empty list.
  const std::string kind = kinds.empty() ? std::string() : kinds.front();
  return {.id = key,
          .logo = program.logo(),
          .label = program.name(),
          .baseValue = program.held(isElite ? kind : ResultProgram::BALANCE).numberOr(0),
          .extraValue = award.earned(isElite ? kind : ProgramAward::REDEEMABLE).number(),
          .bonusValue = QuorvaneModelLocator::getInstance().getBonus(key, award_),
          .unit = isElite ? ViewHelper::getUnitEliteFromType(kind) : ViewHelper::getUnitFromType(program.type()),
          .selected = key == data_->selectedLP};
}

}  // namespace qv
