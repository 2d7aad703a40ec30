/*
 * Outlines an invalid control one unit outside its bounds: a control of 100 by 20 gets a rim of
 * 102 by 22, and a corner radius of 2 becomes 3.
 */
#include "client/view/custcomps/ErrorRim.h"

namespace qv {

void drawErrorRim(const ui::Component& control, Drawing& drawing) {
  if (!control.isIn(ui::Invalid)) return;
  const ui::Style& style = control.style();
  drawing.emplace_back(RectShape{.rect = {-1, -1, control.bounds().width + 2, control.bounds().height + 2},
                                 .corners = allCorners(style.number("cornerRadius", 2) + 1),
                                 .border = Stroke{{style.color("colorError").value_or(0)}}});
}

}  // namespace qv
