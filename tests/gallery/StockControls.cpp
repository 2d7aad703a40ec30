/*
 * Builds the pages of stock controls: fields and choices, text, scrolling, and effects. Each page
 * adds its status label first, and the handlers attached later write to it, so a test acts on a
 * named control and then reads one label. The handlers run after the page function has returned,
 * so they refer to controls that the page owns and not to local objects. What needs to live longer
 * than the function, such as a radio group or an animation, is a member of a small container
 * class.
 */
#include "gallery/Gallery.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/TextInput.h"

// Every control has a name, and the label "status" tells what happened last, for the tests that drive these pages.

namespace qv::gallery {

using namespace ui;

namespace {

void addHeading(Component& page, const char* text) {
  auto& heading = page.add<Label>(text);
  heading.setStyle("fontSize", 13);
  heading.setStyle("fontWeight", "bold");
}

HBox& addRow(Component& page) {
  return page.add<HBox>({.width = FILL, .gap = 8, .valign = Align::Center});
}

// Lays out a caption and a control in one row. The caption is also the accessible name, since the
// label beside the control is not tied to it in any other way here.
template <class Control>
Control& addCaptioned(Component& page, const char* caption, const char* name) {
  auto& row = addRow(page);
  // A fixed width makes the controls of successive rows start at the same place.
  row.add<Label>({.width = 64}, caption);
  auto& control = row.add<Control>({.name = name, .width = FILL});
  control.setAccessibleName(caption);
  return control;
}

Label& addStatus(Component& page) {
  return page.add<Label>({.name = "status", .width = FILL}, "Nothing has happened yet");
}

// The name serves twice, as the text on the tile and as the name by which a test finds it.
Label& addTile(Component& parent, const char* name, const char* color) {
  auto& tile = parent.add<Label>({.name = name, .width = 80, .height = 40, .valign = Align::Center}, name);
  tile.setStyle("backgroundColor", color);
  tile.setStyle("cornerRadius", 6);
  tile.setStyle("color", "#FFFFFF");
  tile.setStyle("textAlign", "center");
  return tile;
}

// Owns the group that its buttons point to, so the group lasts as long as the row does.
class RadioRow : public HBox {
public:
  RadioButtonGroup group;
};

// Owns the animation that moves its tile. As a local variable it would be gone before anyone could
// press the button.
class Runway : public Canvas {
public:
  Animation animation;
};

}  // namespace

void controlsPage(VBox& page) {
  auto& status = addStatus(page);

  addHeading(page, "Fields");
  auto& name = addCaptioned<TextInput>(page, "Name", "name");
  // Capturing a reference by reference binds to the control itself, so the handler still works
  // when the local names are gone. The same holds for the other handlers on these pages.
  name.on(UiEvent::CHANGE, [&] { status.setText("Name: " + name.text()); });
  auto& password = addCaptioned<TextInput>(page, "Password", "password");
  password.setDisplayAsPassword(true);
  password.setText("secret");
  auto& miles = addCaptioned<TextInput>(page, "Miles", "miles");
  // Limits typing to digits, which the value set next already respects.
  miles.setRestrict("0-9");
  miles.setText("25000");
  auto& email = addCaptioned<TextInput>(page, "E-mail", "email");
  // The text has a letter outside ASCII and an incomplete domain, so the field shows both an
  // accent and the error set below.
  email.setText("zoë@example");
  email.setErrorString("This address is not complete.");
  auto& locked = addCaptioned<TextInput>(page, "Member", "locked");
  locked.setText("Since 2019");
  locked.setEnabled(false);

  addHeading(page, "Choices");
  auto& city = addCaptioned<ComboBox>(page, "City", "city");
  city.setItems({"Amsterdam", "Berlin", "Bogotá", "Cairo", "Lisbon", "London", "Nairobi", "Oslo", "Paris", "Tokyo"});
  city.on(UiEvent::CHANGE, [&] { status.setText("City: " + city.items()[city.selectedIndex()]); });
  auto& remember = page.add<CheckBox>({.name = "remember"}, "Remember me");
  remember.on(UiEvent::CHANGE, [&] { status.setText(remember.selected() ? "Remembered" : "Forgotten"); });
  page.add<CheckBox>({.name = "terms"}, "I have read the terms, which are long enough to need a second line of text")
      .setSelected(true);
  auto& trip = page.add<RadioRow>({.gap = 16});
  for (const char* caption : {"Return", "One way"}) {
    auto& radio = trip.add<RadioButton>(caption);
    radio.setGroup(&trip.group);
    // The count is 1 only after the first button was added, so "Return" starts out selected. This
    // comes before the handler is attached and so cannot overwrite the status.
    radio.setSelected(trip.childCount() == 1);
    // The caption is copied because the loop variable ends with its round. The copied pointer
    // stays good, as it points to a string literal.
    radio.on(UiEvent::CHANGE, [&status, caption] { status.setText(caption); });
  }

  addHeading(page, "Buttons");
  auto& buttons = addRow(page);
  auto& save = buttons.add<Button>({.name = "save"}, "Save", "buttonGreen");
  save.setToolTip("Keeps what you have entered");
  save.onClick([&] { status.setText("Saved"); });
  buttons.add<Button>({.name = "cancel"}, "Cancel").onClick([&] { status.setText("Cancelled"); });
  // Has no handler: the status must stay as it is when a test presses this one.
  buttons.add<Button>({.name = "delete"}, "Delete").setEnabled(false);
  page.add<Rule>();
  page.add<LinkButton>({.name = "help"}, "Need help?").onClick([&] { status.setText("Help"); });
}

void textPage(VBox& page) {
  auto& status = addStatus(page);

  addHeading(page, "Labels");
  // Mixes accented Latin, Greek and Cyrillic letters, so a font that lacks some of them gives
  // itself away here.
  page.add<Label>({.name = "unicode"}, "Zürich – São Paulo – Αθήνα – Київ, 12,500 miles");
  page.add<Label>({.name = "truncated", .width = 160}, "A label that is too long for the room that it has");
  // Each word is both the text of a label and its alignment. The labels fill the width and have a
  // background, so the alignment can be seen against their edges.
  for (const char* align : {"left", "center", "right"}) {
    auto& label = page.add<Label>({.width = FILL, .padding = Insets{2, 4, 2, 4}}, align);
    label.setStyle("textAlign", align);
    label.setStyle("backgroundColor", "#FFFFFF");
  }

  addHeading(page, "Formatted text");
  auto& rich = page.add<Text>({.name = "rich", .width = FILL, .padding = Insets{8, 8, 8, 8}});
  rich.setStyle("backgroundColor", "#FFFFFF");
  // Covers inline styles, a link, both kinds of list, an alignment and a forced line break. The
  // last paragraph is one long word with no place to break, which must be split to stay inside the
  // width.
  rich.setHtmlText(
      "<p>Words can be <b>bold</b>, <i>italic</i>, <u>underlined</u>, <font color='#ED9332'>orange</font> or "
      "<font size='16'>large</font>, and they wrap where the line ends. <a href='/terms'>Read the terms</a> first.</p>"
      "<ul><li>Fly with a partner</li><li>Stay three nights in a row at any of the hotels that take part</li></ul>"
      "<ol><li>Register</li><li>Travel</li></ol>"
      "<p align='right'>One line<br>and the next</p>"
      "<p>Averylongwordthathasnoplacetobreakandsomustbebrokenwhereverthelineends</p>");
  rich.on(LinkEvent::LINK, [&](LinkEvent& event) { status.setText("Link: " + event.address); });
}

void scrollingPage(VBox& page) {
  auto& status = addStatus(page);

  addHeading(page, "A scrolling box");
  // The height is fixed far below what thirty lines need, so the box has to scroll.
  auto& box = page.add<VBox>({.name = "box", .width = FILL, .height = 130, .padding = Insets{6, 6, 6, 6}, .gap = 4});
  box.setStyle("backgroundColor", "#FFFFFF");
  box.setScrolling(Scrolling::Vertical);
  for (int line = 1; line <= 30; ++line) box.add<Label>("Line " + std::to_string(line));

  addHeading(page, "A list of 10,000");
  auto& list = page.add<ListView>({.name = "list", .style = "dropdown", .width = FILL, .height = FILL});
  // Making a row is kept apart from filling it, so one row can be filled again for another entry.
  // Index 0 becomes "Entry 1".
  list.setRenderer([] { return make<Label>({.style = "dropdownRow", .height = 20}); },
                   [](Label& row, int index) { row.setText("Entry " + std::to_string(index + 1)); });
  list.setRowCount(10'000);
  list.setSelectable(true);
  // Counts from 0, so this selects "Entry 3".
  list.setSelectedIndex(2);
  // Adds 1 just as the row text does, so a click on "Entry 5", index 4, reports "Chose 5".
  list.on(ListEvent::ITEM_CLICK, [&](ListEvent& event) { status.setText("Chose " + std::to_string(event.index + 1)); });
}

void effectsPage(VBox& page) {
  auto& status = addStatus(page);
  // More room than on other pages, as glows and shadows reach beyond the edges of their tiles.
  page.set({.gap = 16});

  addHeading(page, "Filters");
  auto& first = page.add<HBox>({.gap = 24});
  // With no offset given, the shadow spreads evenly and looks like a glow. The next tile adds an
  // offset of 2 and 3 and half opacity, which makes it a drop shadow.
  addTile(first, "glow", "#0B3C80").setFilters({.shadow = Shadow{{0xED9332}, 8}});
  addTile(first, "shadow", "#0B3C80").setFilters({.shadow = Shadow{{0x000000, 0.5}, 4, {2, 3}}});
  addTile(first, "faded", "#0B3C80").setAlpha(0.5);
  auto& second = page.add<HBox>({.gap = 24});
  // Left without a filter, as the measure for the two tiles beside it, which have the same color.
  addTile(second, "plain", "#64C35A");
  addTile(second, "dimmed", "#64C35A").setFilters({.brightness = 0.7});
  addTile(second, "lightened", "#64C35A").setFilters({.lightness = 50});
  page.add<Label>("Glowing words").setFilters({.shadow = Shadow{{0xED9332}, 3}});

  addHeading(page, "Animation");
  // A Canvas leaves the tile where move puts it, while a row or a column would lay it out again.
  auto& runway = page.add<Runway>({.width = FILL});
  auto& tile = addTile(runway, "moving", "#ED9332");
  page.add<Button>({.name = "play"}, "Play").onClick([&] {
    // The step turns progress into a distance: halfway, at 0.5, the tile stands at 100 of 200. The
    // status changes only at the end, so a test can wait for "Arrived".
    runway.animation.play({.duration = 600,
                           .step = [&](double progress) { tile.move(interpolate(0, 200, progress), 0); },
                           .end = [&] { status.setText("Arrived"); }});
  });
}

}  // namespace qv::gallery
