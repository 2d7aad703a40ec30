/*
 * Keeps the table that ties page names to the functions that fill them, and puts a chosen page on
 * the current stage. showPage searches the same table that pages() hands out, adds a column to the
 * stage's root and passes it to the page's function.
 */
#include "gallery/Gallery.h"

#include "ui/Stage.h"

namespace qv::gallery {

void controlsPage(ui::VBox& page);
void expandableItemsPage(ui::VBox& page);
void tierGraphsPage(ui::VBox& page);
void crowdedGraphsPage(ui::VBox& page);
void eliteGraphsPage(ui::VBox& page);
void textPage(ui::VBox& page);
void scrollingPage(ui::VBox& page);
void effectsPage(ui::VBox& page);
void kitButtonsPage(ui::VBox& page);
void kitFormPage(ui::VBox& page);
void kitAlertPage(ui::VBox& page);
void kitLongAlertPage(ui::VBox& page);
void skinPage(ui::VBox& page);
void picturesPage(ui::VBox& page);

std::span<const Page> pages() {
  // Static storage keeps the returned span valid after the call.
  static constexpr Page all[] = {
      {"controls", controlsPage},
      {"expandable-items", expandableItemsPage},
      {"tier-graphs", tierGraphsPage},
      {"crowded-graphs", crowdedGraphsPage},
      {"elite-graphs", eliteGraphsPage},
      {"text", textPage},
      {"scrolling", scrollingPage},
      {"effects", effectsPage},
      {"kit-buttons", kitButtonsPage},
      {"kit-form", kitFormPage},
      {"kit-alert", kitAlertPage},
      {"kit-long-alert", kitLongAlertPage},
      {"skin", skinPage},
      {"pictures", picturesPage},
  };
  return all;
}

bool showPage(std::string_view name) {
  for (const Page& page : pages()) {
    if (page.name != name) continue;
    // A second call adds another column; nothing here removes the first.
    auto& column = ui::Stage::current().root().add<ui::VBox>(
        {.width = ui::FILL, .height = ui::FILL, .padding = Insets{12, 12, 12, 12}, .gap = 8});
    // Set before the page is filled, so that its function can still override the column's
    // settings, as some do with the padding.
    column.setStyle("backgroundColor", "#E2EAFD");
    page.fill(column);
    return true;
  }
  return false;
}

}  // namespace qv::gallery
