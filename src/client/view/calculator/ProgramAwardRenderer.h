#pragma once

#include <memory>
#include <string>

#include "client/view/calculator/CalculatorTriGraph.h"
#include "client/view/calculator/ICalculatorExpandedRenderer.h"
#include "client/view/custcomps/SmartImage.h"
#include "ui/Animation.h"

namespace qv {

/// The body of a result item: what the trip earns in one program, next to what the account holds. Either of its two
/// award panels switches to another program or ticket class.
class ProgramAwardRenderer : public ui::VBox, public ICalculatorExpandedRenderer {
public:
  const ResultItemData& dataProvider() const override { return data_; }
  void setDataProvider(ResultItemData data) override;

  const std::string& ticketClassId() const { return ticketClassId_; }
  RedeembleGraph& genGraph() const { return awardBlock_->graph; }
  CalculatorTriGraph& triGraph() const { return *triGraph_; }

protected:
  ProgramAwardRenderer(std::unique_ptr<AwardContainer> programSwitcher, std::unique_ptr<AwardContainer> elitePanel);

  /// What there is to choose from in `dataProvider()`, and the choice to start with.
  virtual AwardData makeDataForGraph() const = 0;
  /// The last word on the two lines above the award graph, which start as the sum of both values and its shares.
  virtual void wordTotal(EliteBlock& /*block*/, const std::string& /*title*/, double /*balance*/, double /*trip*/) {}

  /// The program that is shown, if it earns in the chosen ticket class; otherwise NO_PROGRAM.
  std::string validProgramId() const;
  /// Brings every figure up to date with the selected bonuses.
  void updateBonuses();

private:
  void addHeader();
  void addAwardGraph(std::unique_ptr<AwardContainer> programSwitcher);
  void addMemberRow();

  ResultProgram program() const { return dataForGraph_->dictionary.program(programKey_); }
  /// Empty when the program does not earn in the chosen ticket class.
  ProgramAward award() const { return awardOf(programKey_, dataForGraph_->awardsOf(ticketClassId_)); }

  void fillProgram();
  void fillMemberRow(const ResultProgram& program);
  void openSwitcher();
  void closeSwitcher();
  void choose(const CloseEvent& choice, AwardContainer& otherPanel);
  void onTrackClick();

  ResultItemData data_;
  std::shared_ptr<AwardData> dataForGraph_ = std::make_shared<AwardData>();  ///< Shared with both panels.
  std::string ticketClassId_;
  std::string programKey_;  ///< Empty while there are no awards.

  ui::Label& noAwards_;
  ui::VBox& mainContent_;
  SmartImage* lpLogoImg_ = nullptr;
  ui::Label* programName_ = nullptr;
  ui::Label* ticketClass_ = nullptr;
  ui::Label* lpValueLbl_ = nullptr;
  EliteBlock* awardBlock_ = nullptr;  ///< The award graph has the same title and shares as an elite one.
  ui::HBox* programSwithcerBox_ = nullptr;
  AwardCollapsed* programSwictherCombo_ = nullptr;
  ui::Label* standAwards_ = nullptr;
  ui::Label* footnoteMark_ = nullptr;
  ui::Component* switcherWindow_ = nullptr;  ///< Shows more and more of the panel while that opens.
  AwardContainer* programSwitcher_ = nullptr;
  ui::Label* expDate_ = nullptr;
  ui::Component* memberClassBox_ = nullptr;
  ui::Label* memberClass_ = nullptr;
  ui::Label* loginId_ = nullptr;
  ui::Component* trackLink_ = nullptr;
  CalculatorTriGraph* triGraph_ = nullptr;
  ui::Animation animateEffect_;
};

}  // namespace qv
