/*
 * Builds the frame of a row and switches it between a record and a plain text. The entry is stored
 * first, then one of the two parts is made present, and at last the subclass draws its figures in
 * showRecord, calling showProgram for the logo and name.
 */
#include "client/view/lprogram/ProgramRow.h"

#include "client/properties/Properties.h"

namespace qv {

using ui::FILL;

ProgramRow::ProgramRow()
    : programRec_(add<ui::HBox>({.style = "programRec", .width = FILL})),
      logoCanvas_(programRec_.add<ui::Canvas>({.width = Properties::imgWidth, .height = Properties::imgLPLogoHeight})),
      nameColumn_(programRec_.add<ui::VBox>({.width = FILL, .gap = 1})),
      programLogo_(logoCanvas_.add<SmartImage>({.name = "programLogo", .width = FILL, .height = FILL})),
      programName_(nameColumn_.add<ui::Label>({.style = "shortItemLabel programName", .width = FILL})),
      lblText_(add<ui::Label>({.style = "shortItemLabel textEntry", .width = FILL, .present = false})) {
  set({.style = "programRow", .width = FILL});
  programLogo_.dispatchUpdateCacheNotificationEvent = true;
}

void ProgramRow::setDataProvider(Value entry) {
  dataProvider_ = std::move(entry);
  const bool isText = dataProvider_.isText();
  lblText_.setText(dataProvider_.text());
  lblText_.setPresent(isText);
  programRec_.setPresent(!isText);
  // Called for a text too, with an empty value, so that the subclass clears what an earlier record
  // left.
  showRecord(isText ? Value() : dataProvider_);
}

void ProgramRow::showProgram(const Program& program) {
  programLogo_.setPath(program.logo());
  programName_.setText(program.name());
}

}  // namespace qv
