#pragma once

#include <memory>
#include <string>

#include "client/config/ConfigConstants.h"
#include "client/view/calculator/award/AwardData.h"
#include "client/view/calculator/award/ItemGraph.h"
#include "client/view/custcomps/ComboBox.h"

namespace qv {

/// The user has closed an award panel on this choice.
struct CloseEvent : Event {
  static constexpr EventType<CloseEvent> CLOSE{"close"};

  CloseEvent(std::string ticket, std::string program)
      : Event(CLOSE), ticketId(std::move(ticket)), programId(std::move(program)) {}

  std::string ticketId;
  std::string programId;  ///< Empty when no program is selected.
};

/// The strip that stands in for a closed award panel.
class AwardCollapsed : public ui::HBox {
public:
  AwardCollapsed();
};

/// The award panel: what each program gives for the trip, side by side, to pick one from. Its host shows it, and hides
/// it again on CLOSE.
class AwardContainer : public ui::VBox {
public:
  static constexpr double HEIGHT = 226;

  /// AWARD_ELITE compares each program's first elite kind instead of its balance; set it before the data.
  void setAward(std::string award) { award_ = std::move(award); }
  /// The panels of one item share their data, and with it the program that a change of class leaves selected.
  void setData(std::shared_ptr<AwardData> data);
  void selectItemByIdAndTicket(const std::string& programId, const std::string& ticketId);
  /// Brings every row up to date with the selected bonuses.
  void updateBonuses();

  /// Once the panel has been opened: scrolls it into view, and hands it the focus.
  void present();

protected:
  explicit AwardContainer(const char* comboLabel);

  ComboBox* awardCombo_ = nullptr;

private:
  std::string ticketId() const;
  void changeAward();
  ItemGraphVO rowOf(const ProgramAward& award) const;

  std::shared_ptr<AwardData> data_ = std::make_shared<AwardData>();
  std::string award_ = ConfigConstants::AWARD_REDEEMABLE;
  ui::Component* close_ = nullptr;
  ItemGraph* itemGraph_ = nullptr;
};

class AwardContainerAirline : public AwardContainer {
public:
  AwardContainerAirline() : AwardContainer("Ticket class:") {}
};

/// The service does not tell room types apart.
class AwardContainerHotel : public AwardContainer {
public:
  AwardContainerHotel() : AwardContainer("Room Type") { awardCombo_->setEnabled(false); }
};

}  // namespace qv
