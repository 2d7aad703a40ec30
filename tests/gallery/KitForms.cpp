/*
 * Builds the pages that show the client's own controls: buttons and choices, a form, and two
 * alerts. Each page starts from addFrame, which lays the application's frame into the column and
 * gives back the body to fill. States that would need a pointer are feigned and the form is
 * checked at once, so that everything can be seen without input. The alerts lie over such a frame,
 * outside the page's own column.
 */
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/custcomps/AlertScreen.h"
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/ButtonMultiLine.h"
#include "client/view/custcomps/CRadioButton.h"
#include "client/view/custcomps/ComboBox.h"
#include "client/view/custcomps/DynamicTextArea.h"
#include "client/view/custcomps/Form.h"
#include "client/view/custcomps/HighLightBox.h"
#include "client/view/custcomps/SmartImage.h"
#include "client/view/custcomps/SuggestEl.h"
#include "client/view/custcomps/WorkArea.h"
#include "client/view/mainview/MainLayout.h"
#include "gallery/Gallery.h"
#include "ui/Stage.h"

namespace qv::gallery {

using ui::Align;
using ui::Component;
using ui::FILL;

namespace {

/// Makes a control look as it does under the pointer, or during a press.
void feignPointer(Component& control, bool pressed = false) {
  control.setState(ui::Over, true);
  control.setState(ui::Down, pressed);
  // Serves controls that react to the pointer's arrival through a listener and not through the two
  // states.
  control.dispatchEvent(ui::PointerEvent(ui::PointerEvent::ROLL_OVER, {}));
}

ui::HBox& addRow(Component& parent) {
  return parent.add<ui::HBox>({.width = FILL, .gap = 8, .valign = Align::Center});
}

/// Fills the page with the application's frame, its menu in every state, and a work area. Returns that one's body.
ui::Box& addFrame(ui::VBox& page, const char* label1, const char* label2) {
  // The column comes from showPage with a padding of 12, which would keep the frame away from the
  // edges of the panel.
  page.set({.padding = Insets{}});
  auto& layout = page.add<MainLayout>({.style = "appStyle mainView", .width = FILL, .height = FILL});
  auto& menu = layout.topItems().add<ui::HBox>({.gap = 2});
  // The return type has to say that it is a reference, since plain auto would ask for a copy of
  // the control.
  const auto addTab = [&](const char* text) -> auto& {
    return menu.add<ButtonMultiLine>({.width = 58, .height = 28}, text);
  };
  addTab("Up");
  feignPointer(addTab("Over"));
  addTab("Selected").setSelected(true);
  addTab("Disabled").setEnabledAsButton(false);
  addTab("On two lines");

  auto& area = layout.bottomItems().add<WorkArea>(label1, label2);
  area.setBottomStyle("screenBody");
  return area.bottomItems();
}

void addAlert(ui::VBox& page, const char* title, const std::string& text, const std::vector<std::string>& labels) {
  addFrame(page, "Beneath:", "a screen").add<FormItem>("E-mail:");
  // The alert becomes a sibling of the page, so the page's column does not lay it out among its
  // children. The page must therefore have a parent before this is called.
  page.parent()->add<AlertScreen>().show(title, text, labels, nullptr);
}

// Holds the form beside the controls that it checks, so that it lives on after kitFormPage has
// returned.
class SampleForm : public ui::VBox {
public:
  Form form;
};

}  // namespace

void kitButtonsPage(ui::VBox& page) {
  auto& body = addFrame(page, "Buttons:", "and what else can be chosen");

  // One row for each style, with the same four states from left to right, so that the styles can
  // be compared column by column.
  for (const char* style : {"buttonGreen", "buttonGray"}) {
    auto& row = addRow(body);
    row.add<Button>("Up", style);
    feignPointer(row.add<Button>("Over", style));
    feignPointer(row.add<Button>("Pressed", style), true);
    row.add<Button>("Disabled", style).setEnabled(false);
  }

  auto& wrapping = addRow(body);
  wrapping.add<ButtonMultiLine>({.width = 86, .height = 31}, "Show partner bonuses", "buttonPartners");
  auto& shining =
      wrapping.add<ButtonMultiLine>({.width = 86, .height = 31}, "In the middle of a shine", "buttonPartners");
  // Brightness and text color are set by hand to hold one moment of the effect still; no animation
  // runs here.
  shining.setEffectBrightness(1.5);
  shining.setEffectTextColor(0x0D4173);
  wrapping.add<CLinkButton>("A link");

  auto& checks = addRow(body);
  checks.add<CCheckBox>("Unchecked");
  checks.add<CCheckBox>("Checked").setSelected(true);
  checks.add<CCheckBox>("Disabled").setEnabled(false);
  auto& radios = addRow(body);
  radios.add<CRadioButton>("Unchecked");
  auto& uncheckable = radios.add<CRadioButton>("A tap clears it");
  uncheckable.setIsUncheckable(true);
  uncheckable.setSelected(true);

  // Set before the rows below are built, so that a SmartImage that falls back on this picture can
  // find it.
  QuorvaneModelLocator::getInstance().BrokenImage = ui::Stage::current().styleSheet().picture("BrokenImage");
  auto& card = body.add<ui::VBox>({.style = "card", .width = FILL, .gap = 2});
  for (const bool over : {false, true}) {
    auto& row =
        card.add<HighLightBox>({.width = FILL, .padding = Insets{4, 4, 4, 4}, .gap = 6, .valign = Align::Center});
    auto& logo = row.add<SmartImage>({.width = 25, .height = 19}, "");
    row.add<ui::Label>(over ? "Under the pointer, with a logo" : "A row whose logo is missing");
    // The first round ends here and leaves its logo without a source. The second goes on to give
    // the logo a picture and to feign the pointer over the row.
    if (!over) continue;
    logo.setSource(ui::Stage::current().styleSheet().picture("Hotel1"));
    feignPointer(row);
  }

  auto& suggestions = body.add<ui::VBox>({.style = "card", .width = FILL, .gap = 0});
  suggestions.add<SuggestEl>("SAN", "San Diego, United States (SAN)", "san", 0x0C73EF);
  // Angle brackets and an ampersand in the label show how the control treats characters that have
  // a meaning in markup.
  suggestions.add<SuggestEl>("SCL", "Santiago <Chile> & around (SCL)", "san", 0x0C73EF).setHighlighted(true);

  body.add<ui::VBox>({.style = "card", .width = FILL})
      .add<DynamicTextArea>("<b>Terms.</b> A long text is as high as its lines need, and keeps one line spare below.");
}

void kitFormPage(ui::VBox& page) {
  auto& rows = addFrame(page, "Forms:", "rows in every state").add<SampleForm>({.width = FILL, .gap = 6});
  // A reference to the member of the row container, not a copy: the fields below must be
  // registered with the form that the button checks.
  Form& form = rows.form;

  rows.add<FormItem>("Optional:");
  rows.add<FormItem>("E-mail:", FormItem::MANDATORY).setText("ada@example.com");
  // The flags are combined with a bitwise or, so this item is both mandatory and a password.
  rows.add<FormItem>("Password:", FormItem::MANDATORY | FormItem::PASSWORD).setText("a secret");
  rows.add<FormItem>("The name of your first pet, as the program knows it:").setFocus();
  auto& fixed = rows.add<FormItem>("Not editable:", FormItem::MANDATORY);
  // Filled and then locked, so that the locked state is seen with text in it.
  fixed.setText("AB-120034");
  fixed.setEnableChilds(false);

  auto& places = addRow(rows);
  places.add<TextInput>({.width = FILL}, "From");
  places.add<TextInput>({.width = FILL}, "To").setText("Lisbon");

  const auto months = Value::list({"January", "February", "March"});
  auto& choices = addRow(rows);
  // Only the first box has a prompt; the second shows the same choices without one.
  choices.add<ComboBox>({.width = FILL}, "Month").setDataProvider(months);
  choices.add<ComboBox>({.width = FILL}).setDataProvider(months);

  rows.add<ui::Spacer>({.height = 24});
  // From here on the fields are registered with the form, each with its own message, and are given
  // no value, so that the check below has something to report.
  form.field(rows.add<FormItem>("Account:", FormItem::MANDATORY)).required("Please enter your account number");
  form.field(rows.add<FormItem>("PIN:", FormItem::MANDATORY)).required("Please enter your PIN");
  auto& program = rows.add<ComboBox>({.width = FILL}, "Select a program");
  program.setDataProvider(Value::list({"Skyward Miles", "Harbor Points"}));
  form.field(program).required("Please select a program");

  auto& check = rows.add<ui::HBox>({.style = "buttonRow", .width = FILL}).add<Button>("Check", "buttonGreen");
  // The handler runs long after this function has returned. Its reference stays good because the
  // form belongs to the container and is not a local variable.
  check.onClick([&form] { form.validate(); });
  // Goes through the button, as a user would, and has to come last: the handler must be attached
  // and the fields registered by then.
  check.click();
}

void kitAlertPage(ui::VBox& page) {
  addAlert(page, "Remove Program", "Do you really want to delete this loyalty program?",
           {Alert::YES_LABEL, Alert::NO_LABEL});
}

void kitLongAlertPage(ui::VBox& page) {
  std::string text;
  // Each round adds one line with its own line break, so the alert gets fourteen lines of text and
  // a break at the end.
  for (int i = 0; i < 14; ++i) text += "Can't connect to the server. Please check your Internet connection\n";
  addAlert(page, "A title that is too long for one line of the panel wraps", text, {Alert::OK_LABEL, "Offline Mode"});
}

}  // namespace qv::gallery
