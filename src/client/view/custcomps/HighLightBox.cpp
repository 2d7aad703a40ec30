/*
 * Draws a rounded rectangle over the box's whole area while the pointer is over it, and asks for a
 * redraw as the pointer comes and goes.
 */
#include "client/view/custcomps/HighLightBox.h"

#include "client/view/iscroller/IPhoneScrollerManager.h"

namespace qv {

HighLightBox::HighLightBox() {
  IPhoneScrollerManager::addIgnoreClass<HighLightBox>();
  setStyleType("HighLightBox");
  setHitMode(ui::HitMode::Area);
  on(ui::PointerEvent::ROLL_OVER, [this] { invalidateDisplayList(); });
  on(ui::PointerEvent::ROLL_OUT, [this] { invalidateDisplayList(); });
}

void HighLightBox::draw(Drawing& drawing) {
  if (!isIn(ui::Over)) return;
  // The style's radius is a diameter, so it is halved here: the default 4 gives corners of 2.
  drawing.emplace_back(RectShape{.rect = {0, 0, bounds().width, bounds().height},
                                 .corners = allCorners(highlightRadius() / 2),
                                 .fill = Color{highlightColor(), highlightAlpha()}});
}

}  // namespace qv
