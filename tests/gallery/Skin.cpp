/*
 * Rebuilds the look of the application from stock controls that take their appearance from style
 * names, and lays out a sheet of the skin's pictures. skinPage stacks the parts in order: the
 * frame, whose work area receives the rest, then the accounts, the form and a sunken box. The
 * texts and numbers are fixed samples and no handlers are attached, so the pages are only for
 * looking at.
 */
#include "gallery/Gallery.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/TextInput.h"

// The skin's styles and pictures on plain controls.

namespace qv::gallery {

using namespace ui;

namespace {

// Adds one row of pictures. Each is named through the "source" style and not handed over as a
// picture, so the skin has to resolve the name.
void addPictures(Component& parent, std::initializer_list<const char*> names) {
  auto& row = parent.add<HBox>({.gap = 8, .valign = Align::Center});
  for (const char* name : names) row.add<Image>().setStyle("source", name);
}

/// The frame with its header and menu; gives the body of its work area.
VBox& addFrame(Component& parent) {
  auto& frame = parent.add<VBox>({.style = "appStyle", .width = FILL, .height = FILL});
  auto& header = frame.add<HBox>({.style = "headerStyle", .width = FILL, .height = 23});
  // The label takes all the width that the close button leaves. Its padding of 24 on one side
  // makes up for that button, so that the centered title sits near the middle of the header.
  header.add<Label>({.width = FILL, .padding = Insets{0, 0, 0, 24}}, "quorvane").setStyle("textAlign", "center");
  // The button has no text, so this name is all that assistive technology can read out.
  header.add<Button>({.style = "closeButtonSkin"}).setAccessibleName("Close");

  auto& view = frame.add<VBox>({.style = "mainView", .width = FILL, .height = FILL});
  auto& menu = view.add<HBox>({.style = "mainContainerTop", .width = FILL, .height = 36});
  // The three looks of a menu button come from the style names alone; none of these buttons is
  // really disabled or held down.
  menu.add<Button>({.width = 60, .height = 24}, "Calculator", "btnMenuDisabled");
  menu.add<Button>({.width = 44, .height = 24}, "Totals", "btnMenuDown");
  for (const char* tab : {"Bonus", "Support", "Sign Out"})
    menu.add<Button>({.width = 48, .height = 24}, tab, "btnMenuUp");

  // The header and the menu have fixed heights, so the work area gets what remains, and its body
  // in turn gets what the strip leaves.
  auto& area = view.add<VBox>({.style = "workAreaBack", .width = FILL, .height = FILL});
  auto& strip = area.add<HBox>({.style = "workAreaHeader", .width = FILL, .height = 25});
  strip.add<Label>({.style = "workAreaHeaderLbl"}, "Totals:");
  strip.add<Label>({.style = "workAreaHeaderLbl2"}, "all your accounts");
  return area.add<VBox>({.style = "screenBody", .width = FILL, .height = FILL});
}

void addAccounts(Component& body) {
  auto& card = body.add<VBox>({.style = "card", .width = FILL, .gap = 2});
  // Only the first pair needs its type spelled out. The list takes its element type from it, and
  // the second pair is converted.
  for (const auto& [program, balance] : {std::pair("Northwind Miles", "48,200"), {"Harbour Rewards", "9,750"}}) {
    auto& row = card.add<HBox>({.style = "itemHeader", .width = FILL});
    row.add<Image>({.style = "imageExpand"});
    row.add<Label>({.style = "heading", .width = FILL}, program);
    row.add<Label>({.style = "programValue"}, balance);
    row.add<Label>({.style = "tripText"}, "+1,200");
    // Follows each row, the last one too, where it parts the accounts from the bar below.
    card.add<Rule>();
  }
  // Two boxes are needed: the outer one keeps the bar away from the rows and the edges, and the
  // inner one carries the bar's background around its fills.
  auto& bar = card.add<VBox>({.width = FILL, .padding = Insets{6, 8, 2, 8}})
                  .add<HBox>({.style = "redeemGraphBackground", .width = FILL, .padding = Insets{0, 2, 0, 2}});
  // The fills stand side by side in the row, so the green one starts where the orange one ends,
  // and together they cover 170.
  bar.add<HBox>({.style = "redeemOrangeFill", .width = 120, .height = 15});
  bar.add<HBox>({.style = "redeemGreenFill", .width = 50, .height = 15});
}

// Shows a card with one of each: title, muted text, choice, field, link, and a row with the three
// button colors.
void addForm(Component& body) {
  auto& form = body.add<VBox>({.style = "card", .width = FILL});
  form.add<Label>({.style = "title"}, "Add an account");
  form.add<Label>({.style = "muted"}, "Balances are updated every day.");
  form.add<ComboBox>({.width = FILL}).setItems({"Northwind Miles", "Harbour Rewards"});
  form.add<TextInput>({.width = FILL}).setText("NW 204 881");
  form.add<Label>({.style = "link"}, "Where do I find my number?");
  auto& buttons = form.add<HBox>({.style = "buttonRow", .width = FILL});
  buttons.add<Button>({.height = 24}, "Delete", "buttonRed");
  buttons.add<Button>({.height = 24}, "Cancel", "buttonGray");
  buttons.add<Button>({.height = 24}, "Save", "buttonGreen");
}

}  // namespace

void skinPage(VBox& page) {
  // The frame has to touch the edges of the panel, so the padding that showPage gave the column is
  // taken away.
  page.set({.padding = Insets{}});
  auto& body = addFrame(page);
  addAccounts(body);
  addForm(body);
  auto& well = body.add<VBox>({.style = "well", .width = FILL});
  well.add<HBox>({.style = "calculatorComboBack", .width = 131, .height = 14})
      .add<Label>({.style = "calculatorComboList"}, "Select different program");
  auto& row = well.add<HBox>({.style = "buttonRow", .width = FILL});
  // The check box takes the free width, which pushes the button to the far end of the row.
  row.add<CheckBox>({.width = FILL}, "Remember me").setSelected(true);
  row.add<Button>("Continue", "continueButton");
}

void picturesPage(VBox& page) {
  page.add<Label>({.style = "title"}, "Pictures");
  // The two pictures of the preloader are shown on the background style that belongs to them, not
  // on the page's own color.
  auto& busy = page.add<HBox>({.style = "appPreloader", .width = FILL, .height = 68});
  addPictures(busy, {"PreloaderHeader", "Preloader"});
  // The names are plain strings, so a misspelled one still compiles and shows only when the page
  // is looked at.
  addPictures(page, {"Expand", "Collapse", "Mandatory", "Airplane1", "AirplaneLast1", "Hotel1", "Star1",
                     "CalculatorAdvancedSettingsLink", "CalculatorDetailsLink", "CursorHandUp", "CursorHandSelected"});
  addPictures(page, {"LegOrange", "LegGreen", "GraphArrowOrange", "GraphArrowGreen", "AwardArrowUp", "AwardArrowDown",
                     "ExpAlert", "ExpDetailsButton"});
  addPictures(page, {"Visa", "MasterCard", "AmericanExpress", "Truste", "Verisign"});
  addPictures(page, {"SupportHelp1", "SupportHelp2"});
  addPictures(page, {"Twitter", "Facebook", "BrokenImage", "RefreshButton", "CheckBoxUpIcon_Standalone",
                     "CheckBoxUpSelectedIcon_Standalone", "TextField"});
  // A Canvas lets its children overlap, which the fading layer needs in order to cover the text. A
  // column would put it underneath.
  auto& item = page.add<Canvas>({.style = "card", .width = FILL});
  item.add<Text>({.width = FILL}, "An item that is only half open fades out above the sign that opens it fully.");
  item.add<Image>({.style = "imagePreOpenedLayer", .horizontalCenter = 0});
}

}  // namespace qv::gallery
