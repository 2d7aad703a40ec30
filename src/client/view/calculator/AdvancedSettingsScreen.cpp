/*
 * Shows the three ranking choices, filled from the service for a signed-in user and from the
 * settings store for a visitor, and saves what is chosen. canShow leads, directly or through the
 * service's answer, to show, which makes the pop-up visible; onContinue writes the choices back
 * and closes it. The controls must exist before canShow is called, as show writes to them.
 */
#include "client/view/calculator/AdvancedSettingsScreen.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/QVCookie.h"
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/CRadioButton.h"

namespace qv {

using ui::Align;
using ui::FILL;
using Ranking = RankingSettings;

AdvancedSettingsScreen::AdvancedSettingsScreen() : ModalPopup("expandedArea calculatorDialog") {}

void AdvancedSettingsScreen::createChildren() {
  setVisible(false);
  setTitle("Maximize result to my:");

  auto& columns = panel().add<ui::HBox>({.width = FILL, .gap = 8});
  rbgByTotal_.create(columns, "Account total", "Trip total");
  rbgByAwards_.create(columns, "Redeemable miles", "Elite miles");
  cbAwardGoal_ = &panel().add<CCheckBox>({.name = "cbAwardGoal", .width = FILL},
                                         "If I'm close to a redeemable awards goal put the miles in that program");
  panel().add<ui::Rule>();

  auto& foot = panel().add<ui::VBox>({.width = FILL, .align = Align::End});
  auto& lnkContinue = foot.add<CLinkButton>("Click here to continue", "linkButton dialogLink");
  foot.add<ui::Label>({.style = "dialogLinkNote"}, "settings take effect on next search");
  lnkContinue.onClick([this] { onContinue(); });
  setDefaultButton(&lnkContinue);
}

// Each pair has its own group, so selecting one button clears its partner and leaves the other
// pair alone. select relies on that and deselects nothing itself.
void AdvancedSettingsScreen::Choice::create(ui::Box& row, const char* firstLabel, const char* secondLabel) {
  auto& column = row.add<ui::VBox>({.style = "well", .width = FILL, .gap = 2});
  first = &column.add<CRadioButton>(firstLabel);
  second = &column.add<CRadioButton>(secondLabel);
  first->setGroup(&group);
  second->setGroup(&group);
}

void AdvancedSettingsScreen::canShow() {
  if (!QuorvaneModelLocator::getInstance().isLoggedIn()) return applySettings(Ranking::stored());
  load_.send(QuorvaneEvent::GET_ADVANCED_SETTINGS,
             [this](const RequestResult& result) { onGetAdvancedSettingsResult(result); });
}

void AdvancedSettingsScreen::onGetAdvancedSettingsResult(const RequestResult& result) {
  if (result.isSuccessfull) return applySettings(Ranking::fromAnswer(result.data));
  show(Ranking::stored());
  // Taken from the controls and not from the store, because chosen() knows just two values for
  // each choice: a stored byTotal that is not ACCOUNT is shown as TRIP, and has to be compared as
  // TRIP.
  standIn_ = chosen();
}

void AdvancedSettingsScreen::applySettings(const RankingSettings& settings) {
  settings.store();
  show(settings);
}

void AdvancedSettingsScreen::show(const RankingSettings& settings) {
  rbgByTotal_.select(settings.byTotal == Ranking::ACCOUNT);
  rbgByAwards_.select(settings.byAwards == Ranking::REDEEMABLE);
  // A value other than NO ticks the box, whereas an unknown ranking above falls to the second
  // button.
  cbAwardGoal_->setSelected(settings.awardGoal != Ranking::NO);
  setVisible(true);
}

RankingSettings AdvancedSettingsScreen::chosen() const {
  return {.byTotal = rbgByTotal_.first->selected() ? Ranking::ACCOUNT : Ranking::TRIP,
          .byAwards = rbgByAwards_.first->selected() ? Ranking::REDEEMABLE : Ranking::ELITE,
          .awardGoal = cbAwardGoal_->selected() ? Ranking::YES : Ranking::NO};
}

void AdvancedSettingsScreen::onContinue() {
  auto& model = QuorvaneModelLocator::getInstance();
  const auto settings = chosen();
  // Makes the next search ask the service again, even for the same trip.
  model.advancedSetChange = true;
  // After a successful load standIn_ is empty, and an empty optional differs from every value, so
  // the settings are sent.
  if (model.isLoggedIn() && settings != standIn_) {
    QVCookie::setParamsToService(settings.byTotal, settings.byAwards, settings.awardGoal);
  }
  settings.store();
  close();
}

}  // namespace qv
