#include "client/view/custcomps/ItemCollapsed.h"

namespace qv {

ItemCollapsed::ItemCollapsed()
    : container_(add<ItemHeader>({.height = ui::FILL}, "imageExpand")),
      line_(add<ui::Rule>({.style = "itemSeparator"})) {
  setWidth(ui::FILL);
  setStyle("opacity", 1);  // The skin dims what is disabled as a whole, which would take the line along.
}

void ItemCollapsed::setEnabled(bool enabled) {
  setContentAlpha(enabled ? 1 : 0.3);
  ui::VBox::setEnabled(enabled);
}

}  // namespace qv
