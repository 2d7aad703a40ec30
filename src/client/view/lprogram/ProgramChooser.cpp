/*
 * Lets the user pick one program from a drop-down whose rows show a logo and a name. The combo box
 * holds the records, and the rows, the search by id and the event all read them back from it
 * through Program. Only the id leaves the class when a choice is made, so a listener has to look
 * up the record itself if it needs more.
 */
#include "client/view/lprogram/ProgramChooser.h"

#include "client/objects/Account.h"
#include "client/properties/Properties.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "client/view/mainview/ViewHelper.h"

namespace qv {
namespace {

/// One program of the drop-down list.
class ProgramComboRenderer : public ui::HBox {
public:
  ProgramComboRenderer()
      : logo_(add<ui::Image>(
            {.style = "brokenImageSmall", .width = Properties::imgWidthSmall, .height = Properties::imgHeightSmall})),
        text_(add<ui::Label>({.width = ui::FILL})) {
    setStyleName("dropdownRow programComboRow");
  }

  void setData(const Program& program) {
    text_.setText(program.name());
    // Emptied before the new load begins, so that a reused row does not show the former program's
    // picture while it waits.
    logo_.setPicture(nullptr);
    // Replacing the load keeps the logo of an earlier record from arriving in a reused row.
    load_ = ViewHelper::loadImage(
        ViewHelper::urlFormat(program.logo()), [this](PictureRef picture) { logo_.setPicture(std::move(picture)); },
        [this] { ViewHelper::onError(logo_); });
  }

private:
  ui::Image& logo_;
  ui::Label& text_;
  Subscription load_;
};

}  // namespace

ProgramChooser::ProgramChooser() : programName_(add<ComboBox>({.width = ui::FILL}, "Select Loyalty Program")) {
  setStyleName("programChooser");
  programName_.setItemRenderer([this](ui::ListView& list) {
    list.setRenderer([] { return ui::make<ProgramComboRenderer>(); },
                     [this](ProgramComboRenderer& row, std::size_t index) {
                       row.setData(Program{programName_.dataProvider()[index]});
                     });
  });
  programName_.on(ui::UiEvent::CHANGE, [this] { onProgramChange(); });
}

void ProgramChooser::setDataProvider(const Value& programs) {
  programName_.setDataProvider(programs, "prName");
}

void ProgramChooser::selectProgram(const Value& programId) {
  int index = 0;
  for (const auto& record : programName_.dataProvider()) {
    // The first match wins: with the ids 7, 9 and 9, a search for 9 selects index 1. The
    // comparison is loose.
    if (looselyEqual(Program{record}.id(), programId)) return programName_.setSelectedIndex(index);
    ++index;
  }
}

void ProgramChooser::onProgramChange() {
  dispatchEvent(LProgramEvent(LProgramEvent::PROGRAM_SELECTED, Program{programName_.selectedItem()}.id()));
}

}  // namespace qv
