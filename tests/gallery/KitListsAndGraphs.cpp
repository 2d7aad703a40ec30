/*
 * Builds the pages for expandable lists and for the graphs of tiers and elite levels. Small
 * helpers put the samples on white cards, and addGraph sets up a whole graph in one call, so that
 * a page reads as a list of cases. The graph pages vary the number of tiers and where the values
 * fall among them. The last page fills the message store first, then feeds one JSON record to a
 * graph and a changed form of it to another.
 */
#include "client/Assets.h"
#include "client/messages/MessageStore.h"
#include "client/view/custcomps/DataItemExpandable.h"
#include "client/view/custcomps/ExpandableItemsVBox.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "client/view/iscroller/TouchListScrollerManager.h"
#include "client/view/offerinfo/TriGraph.h"
#include "core/Json.h"
#include "gallery/Gallery.h"

namespace qv::gallery {

using ui::FILL;

namespace {

using Tiers = std::vector<RedeemablePointObject>;

// Shows a note as the body of an item. It keeps the string itself, because dataProvider returns a
// reference that must outlive the call.
class NoteRenderer : public ui::Text, public IDataProvider<std::string> {
public:
  NoteRenderer() { set({.padding = Insets{2, 8, 2, 25}}); }

  const std::string& dataProvider() const override { return note_; }
  // The assignment inside the call runs first, so note_ is up to date before the text is set from
  // it.
  void setDataProvider(std::string note) override { setText(note_ = std::move(note)); }

private:
  std::string note_;
};

ui::VBox& addCard(ui::Component& page, double gap) {
  auto& card = page.add<ui::VBox>({.width = FILL, .padding = Insets{6, 10, 6, 10}, .gap = gap});
  card.setStyle("backgroundColor", "#FFFFFF");
  card.setStyle("cornerRadius", 4);
  return card;
}

// Sets what the samples have in common and returns the graph, so that a caller can change one more
// thing on the same line.
RedeembleGraph& addGraph(ui::Component& card, Tiers tiers, double base, double extra) {
  auto& graph = card.add<RedeembleGraph>();
  graph.setDoubleStringValue(true);
  graph.setDataProvider(std::move(tiers));
  graph.setBaseValue(base);
  graph.setExtraValue(extra);
  return graph;
}

}  // namespace

void expandableItemsPage(ui::VBox& page) {
  auto& accordion = addCard(page, 0).add<ExpandableItemsVBox>({.width = FILL});
  for (const char* label :
       {"Airlines", "Hotels", "Car rentals, with a label that is far too long to fit into its row"}) {
    auto& item = accordion.add<DataItemExpandable<std::string>>();
    item.itemLabel = label;
    // Less than the text below needs, so that the open body has something to scroll.
    item.setExpandedAreaHeight(110);
    item.setExpandedRenderer(item.rendererClass<NoteRenderer>());
    item.setDataProvider(
        "One item is open at a time.\n\nA body that is too tall scrolls by wheel, by its bar, and by "
        "dragging or flicking the text itself.\n\nA drag never ends in a click.\n\nThis is the end.");
    // The count includes the item just added, so this opens the second one, "Hotels", once its
    // renderer and data are in place.
    if (accordion.childCount() == 2) item.expand();
  }

  auto& sections = addCard(page, 0);
  for (const bool enabled : {true, false}) {
    auto& row = sections.add<ItemCollapsed>({.height = 28});
    row.items().add<ui::Label>(enabled ? "A collapsed row" : "A disabled row");
    row.setEnabled(enabled);
  }
  auto& section = sections.add<ItemExpanded>();
  section.setTopHeight(26);
  section.topItems().add<ui::Label>("An open section");
  section.bottomItems().add<NoteRenderer>().setDataProvider("Its body.");

  auto& list = addCard(page, 0).add<ui::ListView>({.name = "list", .width = FILL, .height = 140});
  // The first function makes a row, the second fills it for an index. Indexes start at 0, so index
  // 0 reads "Drag row 1".
  list.setRenderer([] { return ui::make<ui::Label>({.height = 20, .valign = ui::Align::Center}); },
                   [](ui::Label& row, int index) { row.setText("Drag row " + std::to_string(index + 1)); });
  // Thirty rows of 20 need 600, far more than the 140 that the list has, so there is something to
  // drag.
  list.setRowCount(30);
  list.setSelectable(true);
  enableDragScrolling(list);
}

void tierGraphsPage(ui::VBox& page) {
  const Tiers awards{{"Domestic Economy", 25'000}, {"Domestic First", 50'000}, {"Europe Business", 100'000}};
  auto& card = addCard(page, 8);
  // 31,000 lies between the first two tiers, 25,000 and 50,000. With 30,000 extra the next graph
  // comes to 61,000, past the second tier but short of the third.
  addGraph(card, awards, 31'000, 0);
  addGraph(card, awards, 31'000, 30'000).setUnitLabelPlacement(GraphUnitLabelPlacement::BEFORE_VALUES);
  addGraph(card, awards, 100, 30'000).green().setEffectBrightness(1.5);
  // Beyond the last tier of 100,000 from the start; the next graph passes it only with its extra,
  // as 80,000 and 30,000 make 110,000.
  addGraph(card, awards, 130'000, 0);
  addGraph(card, awards, 80'000, 30'000);
  // No tiers and no values: the graph has to cope with an empty list.
  addGraph(card, {}, 0, 0);
}

void crowdedGraphsPage(ui::VBox& page) {
  // The first two tiers lie within one hundredth of the largest, 2,500,000, so their marks and
  // labels compete for room.
  const Tiers awards{{"Short Hop", 7'500},
                     {"Domestic Economy Saver", 25'000},
                     {"Upgrade", 60'000},
                     {"Intercontinental Business", 250'000},
                     {"Round the World", 1'000'000},
                     {"A Whole Year of First Class Travel", 2'500'000}};
  auto& card = addCard(page, 10);
  addGraph(card, awards, 400'000, 0);
  addGraph(card, awards, 40'000, 100'000).setUnitLabelPlacement(GraphUnitLabelPlacement::BEFORE_VALUES);
  // Takes only the first four tiers, up to 250,000, and squeezes them into a narrower graph.
  addGraph(card, {awards.begin(), awards.begin() + 4}, 130'000, 0).setWidth(230);
  addGraph(card, {{"Free Night", 1'250'000}}, 400'000, 0).unitTxt().setText("POINTS");
}

void eliteGraphsPage(ui::VBox& page) {
  MessageStore::fillMessages(findAsset("messages.xml"));
  // The result is used without a test, so the text has to stay valid JSON. The first class has no
  // thresholds, and the user has no value for "eqs".
  const Value record = *parseJson(R"({
    "program": {"eqm": 1, "eqp": 1, "eqs": 1},
    "memberClasses": [{"name": "Member"}, {"name": "Silver", "eqm": 25000, "eqp": 250000, "eqs": 30},
                      {"name": "Gold", "eqm": 50000, "eqp": 500000, "eqs": 60},
                      {"name": "Executive Platinum", "eqm": 100000, "eqp": 1000000, "eqs": 100}],
    "userValues": {"eqm": 32500, "eqp": 1204000}})");
  auto& account = addCard(page, 0).add<TriGraph>();
  account.setShowWide(false);
  account.setShowProperties(false);
  account.setData(record);

  // The const covers the handle and not the record behind it, so the record can still be changed.
  // This follows the first setData because the changes are for the second graph.
  record.set("awards", Value::record({{"eqm", 11500.5}, {"eqs", 4}}));
  record["program"].erase("eqp");
  auto& trip = addCard(page, 0).add<TriGraph>();
  trip.setData(record);
  for (auto* block : trip.blocks) {
    block->graph.setShowExtra(true);
    block->graph.setUnitLabelPlacement(GraphUnitLabelPlacement::BEFORE_VALUES);
    // The first block is told apart by its pointer and gets "MILES"; any other gets "SEGS".
    block->graph.unitTxt().setText(block == trip.blocks[0] ? "MILES" : "SEGS");
  }
}

}  // namespace qv::gallery
