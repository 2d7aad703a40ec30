/*
 * Builds a header that acts as one button, with a sign that stays while the other children come
 * and go.
 */
#include "client/view/custcomps/ItemHeader.h"

namespace qv {

ItemHeader::ItemHeader(std::string signStyle)
    : sign_(add<ui::Image>({.style = std::move(signStyle), .width = 15, .height = 15})) {
  set({.style = "itemHeader", .width = ui::FILL});
  setButtonMode(true);
  setHitMode(ui::HitMode::Whole);
}

void ItemHeader::dropItems() {
  for (auto* child : children()) {
    if (child != &sign_) removeChild(*child);
  }
}

void ItemHeader::bindToolTip(const ui::TextSource& text) {
  // Follows the text source, so the tip changes with it.
  toolTipBinding_ = text.bind([this](const std::string& tip) { setToolTip(tip); });
}

}  // namespace qv
