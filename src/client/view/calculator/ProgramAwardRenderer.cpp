/*
 * Shows what a trip earns in one program and lets the user switch program or ticket class. The
 * pair programKey_ and ticketClassId_ drives the display: setDataProvider or choose sets it,
 * fillProgram writes what depends on it, and updateBonuses then works out the figures that also
 * depend on the selected bonuses. Both award panels share one AwardData, and a choice made in one
 * is copied to the other before it is announced. Until data with awards arrives the program key is
 * empty, and updates of the figures do nothing.
 */
#include "client/view/calculator/ProgramAwardRenderer.h"

#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/messages/MessageStore.h"
#include "client/objects/Utils.h"
#include "client/view/calculator/CalculatorEvents.h"
#include "client/view/custcomps/Button.h"
#include "client/view/mainview/ViewHelper.h"
#include "core/Strings.h"

namespace qv {
namespace {

using ui::FILL;

constexpr double SWITCHER_DURATION = 250;

}  // namespace

ProgramAwardRenderer::ProgramAwardRenderer(std::unique_ptr<AwardContainer> programSwitcher,
                                           std::unique_ptr<AwardContainer> elitePanel)
    : noAwards_(add<ui::Label>({.style = "noAwards", .width = FILL}, "No Awards")),
      mainContent_(add<ui::VBox>({.style = "resultContent", .width = FILL, .present = false})) {
  // These calls set the member pointers that the handlers below use, and their order is the order
  // on the screen.
  addHeader();
  addAwardGraph(std::move(programSwitcher));
  addMemberRow();
  triGraph_ = &mainContent_.add<CalculatorTriGraph>(std::move(elitePanel));

  programSwictherCombo_->onClick([this] { openSwitcher(); });
  // This panel lies in the window that opens and closes, so its choice also has to shut that
  // window. The panel in triGraph_ has none to shut.
  programSwitcher_->on(CloseEvent::CLOSE, [this](const CloseEvent& choice) {
    closeSwitcher();
    choose(choice, triGraph_->awardContainer());
  });
  triGraph_->on(CloseEvent::CLOSE, [this](const CloseEvent& choice) { choose(choice, *programSwitcher_); });
  trackLink_->onClick([this] { onTrackClick(); });
  // The dispatcher is shared, so this can run before the item has data; updateBonuses checks for
  // that.
  keep(QuorvaneEventDispatcher::getInstance().addEventListener(QuorvaneEvent::BONUS_SELECTION,
                                                               [this] { updateBonuses(); }));
}

void ProgramAwardRenderer::addHeader() {
  auto& header = mainContent_.add<ui::HBox>({.width = FILL, .gap = 6, .valign = ui::Align::Center});
  lpLogoImg_ = &header.add<SmartImage>({.width = 20, .height = 20});
  auto& names = header.add<ui::VBox>({.width = FILL});
  programName_ = &names.add<ui::Label>({.style = "title"});
  ticketClass_ = &names.add<ui::Label>({.style = "muted small"});
  lpValueLbl_ = &header.add<ui::Label>({.style = "title tripText"});
}

void ProgramAwardRenderer::addAwardGraph(std::unique_ptr<AwardContainer> programSwitcher) {
  awardBlock_ = &mainContent_.add<EliteBlock>();
  genGraph().setZeroMode(false);
  genGraph().setShowExtra(true);
  genGraph().setDoubleStringValue(true);
  genGraph().setUnitLabelPlacement(GraphUnitLabelPlacement::BEFORE_VALUES);

  awardBlock_->add<ui::Spacer>({.height = 1});
  programSwithcerBox_ = &awardBlock_->add<ui::HBox>({.width = FILL, .valign = ui::Align::Center});
  programSwictherCombo_ = &programSwithcerBox_->add<AwardCollapsed>({.name = "selectProgram"});
  programSwithcerBox_->add<ui::Spacer>({.width = FILL});
  standAwards_ = &programSwithcerBox_->add<ui::Label>({.style = "standAwardsOut"}, "standard awards");
  standAwards_->on(ui::PointerEvent::ROLL_OVER, [this] { standAwards_->setStyleName("standAwardsOver"); });
  standAwards_->on(ui::PointerEvent::ROLL_OUT, [this] { standAwards_->setStyleName("standAwardsOut"); });
  footnoteMark_ = &programSwithcerBox_->add<ui::Label>({.style = "tripText"}, "*");

  // Starts clipped and without height, so that growing it uncovers the panel inside. Only this
  // window is shown and hidden later; the panel itself stays present.
  switcherWindow_ = &awardBlock_->add<ui::Component>({.width = FILL, .height = 0, .present = false});
  switcherWindow_->setClipped(true);
  programSwitcher_ = &switcherWindow_->addChild(std::move(programSwitcher));
  programSwitcher_->setPresent(true);
}

void ProgramAwardRenderer::addMemberRow() {
  auto& member = mainContent_.add<ui::VBox>({.style = "resultMember", .width = FILL});
  auto& expiration = member.add<ui::HBox>({.style = "resultExpiration", .width = FILL});
  expiration.add<ui::Label>("Expiration Date:  ");
  expDate_ = &expiration.add<ui::Label>({.width = FILL});

  auto& row = member.add<ui::HBox>({.width = FILL, .gap = 8});
  memberClassBox_ = &row.add<ui::VBox>({.width = FILL});
  memberClassBox_->add<ui::Label>({.style = "memberLabel"}, "Member Class:");
  memberClass_ = &memberClassBox_->add<ui::Label>();
  auto& number = row.add<ui::VBox>({.width = FILL});
  number.add<ui::Label>({.style = "memberLabel"}, "Member No:");
  loginId_ = &number.add<ui::Label>();
  trackLink_ = &number.add<CLinkButton>({.padding = Insets{}}, "track miles/pts", "linkButton");
}

// Filling

void ProgramAwardRenderer::setDataProvider(ResultItemData data) {
  // Stored first, because makeDataForGraph reads it back through dataProvider().
  data_ = std::move(data);
  dataForGraph_ = std::make_shared<AwardData>(makeDataForGraph());
  ticketClassId_ = dataForGraph_->defaultTicket;
  programKey_ = dataForGraph_->selectedLP;
  // Both panels need the new data before fillProgram, which ends by updating them.
  programSwitcher_->setData(dataForGraph_);
  triGraph_->awardContainer().setData(dataForGraph_);

  const bool hasAwards = !programKey_.empty();
  noAwards_.setPresent(!hasAwards);
  mainContent_.setPresent(hasAwards);
  if (hasAwards) fillProgram();
}

std::string ProgramAwardRenderer::validProgramId() const {
  return award() ? programKey_ : QuorvaneModelLocator::NO_PROGRAM;
}

void ProgramAwardRenderer::fillProgram() {
  const ResultProgram shown = program();
  lpLogoImg_->setPath(shown.logo());
  programName_->setText(shown.name());
  const std::string className = dataForGraph_->nameOf(ticketClassId_);
  ticketClass_->setText(award() ? className : "Not earned in " + className);
  // Tests the class name and not the label's text, which would still hold "Not earned in " for an
  // item without ticket classes.
  ticketClass_->setPresent(!className.empty());
  standAwards_->setToolTip(shown.description());
  footnoteMark_->setPresent(!shown.description().empty());
  fillMemberRow(shown);

  // The graph gets its trip and record before updateBonuses, which tells it that its data has
  // changed.
  triGraph_->setTrip(validProgramId(), award());
  triGraph_->data = shown.record;
  updateBonuses();
}

void ProgramAwardRenderer::fillMemberRow(const ResultProgram& program) {
  const std::string date = program.expirationDate();
  expDate_->setText(date.empty() ? MessageStore::LPV_NOT_PROVIDED.get() : date);
  // The check gets the date itself, not the message that is shown in place of an empty one.
  expDate_->setStyleName(Utils::checkDateIsLess6Month(date) ? "resultExpiryNear" : "expirationDate");

  memberClass_->setText(program.memberClass());
  memberClassBox_->setPresent(!program.memberClass().empty());

  // A program that cannot be tracked reads "Not supported". One that can shows its member number
  // or, without one, the track link instead. As "Not supported" is not empty, the link never shows
  // for the first kind.
  const std::string number = program.isTrackable() ? program.memberNumber() : "Not supported";
  loginId_->setText(number);
  loginId_->setPresent(!number.empty());
  trackLink_->setPresent(number.empty());
}

void ProgramAwardRenderer::updateBonuses() {
  if (programKey_.empty()) return;
  const ResultProgram shown = program();
  // A missing amount counts as 0. An award of 500 with bonuses of 250 makes a trip of 750: the
  // graph gets it next to the balance, while the header shows it alone, after a plus sign.
  const double trip = award().earned(ProgramAward::REDEEMABLE).numberOr(0) +
                      QuorvaneModelLocator::getInstance().getBonus(validProgramId(), ConfigConstants::AWARD_REDEEMABLE);
  const std::string unit = ViewHelper::getUnitExtFromType(shown.type());
  const std::string title = "Total " + Utils::toTitleCase(unit);
  const double balance = shown.held(ResultProgram::BALANCE).numberOr(0);
  awardBlock_->show(title, toUpper(unit), {shown.milestones(), balance, trip});
  // Runs after show(), so that a subclass can replace the wording that show() has just set.
  wordTotal(*awardBlock_, title, balance, trip);
  lpValueLbl_->setText("+" + Utils::formatNumber(trip) + " " + ViewHelper::getUnitFromType(shown.type()));

  triGraph_->setDataChanged();
  programSwitcher_->updateBonuses();
  triGraph_->awardContainer().updateBonuses();
}

// Choosing

void ProgramAwardRenderer::openSwitcher() {
  programSwithcerBox_->setPresent(false);
  switcherWindow_->setPresent(true);
  // Halfway through, the window has half of AwardContainer::HEIGHT. The panel's present() waits
  // for the end, when it is uncovered in full.
  animateEffect_.play(
      {.duration = SWITCHER_DURATION,
       .step = [this](double progress) { switcherWindow_->setHeight(AwardContainer::HEIGHT * progress); },
       .end = [this] { programSwitcher_->present(); }});
}

void ProgramAwardRenderer::closeSwitcher() {
  // Starts at the height the window has now, so closing it while it is still opening makes no
  // jump.
  const auto step = [this, from = switcherWindow_->height()](double progress) {
    switcherWindow_->setHeight(ui::interpolate(from, 0, progress));
  };
  const auto end = [this] {
    // The collapsed box has to be present again before its combo can take the focus.
    switcherWindow_->setPresent(false);
    programSwithcerBox_->setPresent(true);
    programSwictherCombo_->setFocus();
    programName_->scrollIntoView();
  };
  animateEffect_.play({.duration = SWITCHER_DURATION, .step = step, .end = end});
}

void ProgramAwardRenderer::choose(const CloseEvent& choice, AwardContainer& otherPanel) {
  ticketClassId_ = choice.ticketId;
  // Without a program, the last one stays in view with nothing earned.
  if (!choice.programId.empty()) programKey_ = choice.programId;
  fillProgram();
  // Gets programKey_ and not the chosen id, so that when no program was picked this panel is still
  // given the one in view. The event below carries the choice as it was made, with its empty id.
  otherPanel.selectItemByIdAndTicket(programKey_, ticketClassId_);
  // Sent last, so a listener that asks for the selected offer already gets the new one.
  dispatchEvent(ProgramChangedEvent(choice.ticketId, choice.programId));
}

void ProgramAwardRenderer::onTrackClick() {
  if (QuorvaneModelLocator::getInstance().loginStatus == ConfigConstants::LOGIN_STATUS_LOGGED_OUT) {
    raise(ShowLoginFormEvent::SHOW_LOGIN_FORM);
  } else {
    // Drops the first character of the key, so "x12" is sent as "12". The link lies in the content
    // that is present only with a program, so the key is not empty here; on an empty one substr(1)
    // would throw.
    dispatchEvent(AddProgramEvent(programKey_.substr(1)));
  }
}

}  // namespace qv
