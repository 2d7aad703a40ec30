#pragma once

#include "client/view/custcomps/ComboBox.h"

namespace qv {

/// A choice among programs, listed with their logos. A choice by the user raises LProgramEvent::PROGRAM_SELECTED with
/// the program's id.
class ProgramChooser : public ui::HBox {
public:
  ProgramChooser();

  /// A list of program records, none of which is selected.
  void setDataProvider(const Value& programs);
  /// An id that is not in the list changes nothing.
  void selectProgram(const Value& programId);
  int selectedIndex() const { return programName_.selectedIndex(); }
  void clearSelection() { programName_.setSelectedIndex(-1); }

private:
  void onProgramChange();

  ComboBox& programName_;
};

}  // namespace qv
