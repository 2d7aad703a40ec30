/*
 * Builds a screen's frame from a header row 25 high and a body column that fills the rest. The
 * base class makes both first, so the derived constructor can already add labels through topItems.
 */
#include "client/view/custcomps/WorkArea.h"

namespace qv {

using ui::FILL;

WorkAreaBase::WorkAreaBase()
    : contHeader_(add<ui::HBox>({.style = "workAreaHeader", .width = FILL, .height = 25})),
      contMain_(add<ui::VBox>({.width = FILL, .height = FILL})) {}

WorkArea::WorkArea(const ui::TextSource& label1, const ui::TextSource& label2)
    : lblHeader1_(topItems().add<ui::Label>({.style = "workAreaHeaderLbl"}, label1)),
      lblHeader2_(topItems().add<ui::Label>({.style = "workAreaHeaderLbl2"}, label2)) {
  set({.style = "workAreaBack", .width = FILL, .height = FILL, .gap = 2});
  lblHeader1_.setTruncateToFit(false);
  lblHeader2_.setTruncateToFit(false);
}

}  // namespace qv
