/*
 * Gives the open section its header and turns a click there into ITEM_CLICK.
 */
#include "client/view/custcomps/ItemExpanded.h"

namespace qv {

ItemExpanded::ItemExpanded() : header_(replaceTopContainer(ui::make<ItemHeader>("imageCollapse"))) {
  setWidth(ui::FILL);
  header_.onClick([this] { raise(ItemEvent::ITEM_CLICK); });
}

}  // namespace qv
