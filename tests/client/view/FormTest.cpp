/*
 * Checks the form's validation, its display of failed server answers, and the input controls it is
 * built from. The fixture registers three inputs with their rules and two extra rows made from
 * descriptors; validate() or showErrors() then sets error marks, which marks() reads back
 * together. Messages appear as tips on inputs or as an alert that has to be closed first, so many
 * checks look at what the user sees.
 */
#include "client/view/custcomps/Form.h"

#include "KitTest.h"
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/ComboBox.h"
#include "client/view/custcomps/DynamicTextArea.h"
#include "client/view/custcomps/SuggestEl.h"
#include "client/view/mainview/ViewHelper.h"

namespace qv {
namespace {

using Texts = std::vector<std::string>;

// The enabled flag is needed here, because a row made from a descriptor without it takes no input.
Value descriptor(const char* name, bool required) {
  return Value::record({{"name", name}, {"label", name}, {"required", required}, {"enabled", true}});
}

RequestResult failure(Value fields, Value form = {}) {
  return RequestResult(false, nullptr, Value::record({{"form", form}, {"fields", fields}}));
}

class FormTest : public test::KitTest {
protected:
  FormTest() {
    program.setDataProvider(Value::list({"Skyward", "Harbor"}));
    // The rules answer in this order: an empty account reports "No account", and "ab" reports "Too
    // short".
    form.field(account, "userName")
        .required("No account")
        .check([this] { return account.text().size() > 2; }, "Too short");
    // The condition is asked at each validation, so a test can switch the rule off midway through
    // needsPassword.
    form.field(password).required("No password").when([this] { return needsPassword; });
    form.field(program, "programId").required("No program");
    form.setExtraFields(extras);
    page.add<Button>("Send").onClick([this] { valid = form.validate(); });
    account.on(ui::UiEvent::ENTER, [this] { valid = form.validate(); });
  }

  // The order is account, password, program, pin, zip; every expected list depends on it.
  Texts marks() {
    return {account.errorString(), password.errorString(), program.errorString(), pin.errorString(), zip.errorString()};
  }

  // Initialisers run in the order of declaration, and the rows below need page and extras to
  // exist.
  ui::VBox& page = show<ui::VBox>({.width = ui::FILL, .top = 60, .gap = 30});
  FormItem& account = page.add<FormItem>("Account", FormItem::MANDATORY);
  FormItem& password = page.add<FormItem>("Password", FormItem::PASSWORD);
  ComboBox& program = page.add<ComboBox>("Select");
  ui::VBox& extras = page.add<ui::VBox>({.width = ui::FILL});
  FormItem& pin = extras.addChild(ViewHelper::makeFormItem(descriptor("pin", true)));
  FormItem& zip = extras.addChild(ViewHelper::makeFormItem(descriptor("zip", false)));
  Form form;
  bool needsPassword = true;
  bool valid = false;
};

TEST_F(FormTest, EveryCheckRunsAndMarksItsOwnInput) {
  user.click("Send");
  EXPECT_FALSE(valid);
  EXPECT_EQ(marks(), (Texts{"No account", "No password", "No program", "This field is required", ""}));

  user.fill(account.input(), "ab");
  // A single blank satisfies a required row, and it is reported untrimmed further down.
  user.fill(pin.input(), " ");
  user.click(program);
  user.click("Harbor");
  // Input clears a mark without checking again: "ab" is still too short, but says so only at the
  // next validation.
  EXPECT_EQ(marks(), (Texts{"", "No password", "", "", ""}));

  needsPassword = false;
  user.click("Send");
  EXPECT_EQ(marks(), (Texts{"Too short", "", "", "", ""}));
  user.fill(account.input(), "abc");
  user.click("Send");
  EXPECT_TRUE(valid);
  EXPECT_TRUE(deeplyEqual(form.extraFieldValues(), Value::record({{"pin", " "}, {"zip", ""}})));
}

TEST_F(FormTest, TheFirstMessageShowsWithoutAPointerUntilTheNextInput) {
  // A tap leaves no pointer hovering over a mark, so the form shows the first message by itself
  // and keeps it until the next input.
  user.tap("Send");
  user.wait(5000);
  EXPECT_TRUE(user.sees("No account"));
  EXPECT_FALSE(user.sees("No password"));
  user.tap(Point{300, 520});
  EXPECT_FALSE(user.sees("No account"));

  account.setFocus();
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("No account"));
  user.type("a");
  EXPECT_FALSE(user.sees("No account"));
  EXPECT_EQ(account.errorString(), "");
}

TEST_F(FormTest, ATipFollowsThePointerToAnotherMarkAndLeavesWithItsScreen) {
  user.click("Send");
  user.hover(password.labelField());
  // The earlier tip stays while the pointer is over a caption, and gives way once it reaches
  // another marked input.
  EXPECT_TRUE(user.sees("No account")) << "a caption has no tip";
  user.hover(password.input());
  EXPECT_TRUE(user.sees("No password"));
  EXPECT_FALSE(user.sees("No account"));

  user.click("Send");
  // Hiding the page must take the tip along, even though nothing was clicked or typed.
  page.setVisible(false);
  EXPECT_EQ(user.texts(), Texts{});
}

TEST_F(FormTest, AFailedAnswerShowsItsAlertAndThenItsFirstFieldMessage) {
  form.validate();
  const auto fields = Value::record({{"programId", "Closed"}, {"authAdditional.zip", "Unknown"}});
  // Cleared by hand, so the password's empty mark below says nothing about showErrors(). The
  // account's mark does: it goes away although the answer does not name it, while the pin keeps
  // its own.
  password.setErrorString({});
  EXPECT_TRUE(form.showErrors(failure(fields, Value::list({"One", "Two"}))));
  EXPECT_EQ(marks(), (Texts{"", "", "Closed", "This field is required", "Unknown"}));
  EXPECT_TRUE(user.sees("Form Error"));
  // Several form messages share one alert, a line each. The field's tip waits until OK has closed
  // it.
  EXPECT_TRUE(user.sees("One\nTwo"));
  EXPECT_FALSE(user.sees("Closed"));
  user.tap("OK");
  EXPECT_TRUE(user.sees("Closed"));

  const auto before = marks();
  // A default result leaves marks and screen as they were.
  form.showErrors(RequestResult());
  EXPECT_EQ(marks(), before);
  EXPECT_FALSE(user.sees("Form Error"));
}

TEST_F(FormTest, ARefusalWithoutFormOrFieldMessagesStillSaysWhy) {
  RequestResult listed(false);
  // The empty first entry is skipped and the next one shown. Without any usable message the alert
  // falls back to "Service error", and a message for a field the form lacks is shown in the alert
  // instead of being lost.
  listed.setErrors(Value::list({"", "Closed for maintenance", "Later"}));
  RequestResult bare(false);
  bare.setErrors(nullptr);
  for (const auto& [refusal, message] : {std::pair(listed, "Closed for maintenance"),
                                         {bare, "Service error"},
                                         {failure(Value::record()), "Service error"},
                                         {failure(Value::record({{"nickname", "Taken"}})), "Taken"}}) {
    form.showErrors(refusal);
    EXPECT_TRUE(user.sees("Error"));
    EXPECT_TRUE(user.sees(message));
    user.tap("OK");
    EXPECT_FALSE(user.sees(message));
  }
}

TEST_F(FormTest, AMessageForAnUnknownExtraFieldGoesToTheFirstRow) {
  form.showErrors(failure(Value::record({{"authAdditional", "Whole"}})));
  EXPECT_EQ(pin.errorString(), "Whole");
  form.showErrors(failure(Value::record({{"authAdditional.pin", "Own"}, {"authAdditional.gone", "Stray"}})));
  // A message for a missing row is added below the first row's own instead of replacing it.
  EXPECT_EQ(pin.errorString(), "Own\nStray");

  extras.removeAllChildren();
  EXPECT_TRUE(form.showErrors(failure(Value::record({{"userName", "Taken"}}))));
  // With no extra rows left the message has no place to go, and the result says so.
  EXPECT_FALSE(form.showErrors(failure(Value::record({{"authAdditional.pin", "Nowhere"}}))));
}

TEST_F(FormTest, ADescriptorWithoutFlagsGivesARowThatTakesNoInput) {
  EXPECT_EQ(ViewHelper::makeFormItem(nullptr), nullptr);
  // Neither name nor flags are given. The label must appear literally and not as markup, and the
  // number 17 becomes text.
  const auto fixed = Value::record({{"label", "<i>Id</i>"}, {"value", 17}, {"secured", 1}});
  auto& row = extras.addChild(ViewHelper::makeFormItem(fixed, 280));
  EXPECT_TRUE(user.sees("<i>Id</i>"));
  EXPECT_EQ(row.width(), 280);
  EXPECT_TRUE(row.displayAsPassword());

  // In Tab order the new row stands between zip and Send, so reaching Send shows that it was
  // passed over.
  zip.setFocus();
  user.press(Key::Tab);
  EXPECT_EQ(stage().focus().focused(), &user.find<Button>("Send"));
  user.click(row.input().stageBounds().center());
  user.type("x");
  EXPECT_EQ(row.text(), "17");

  row.setEnableChilds(true);
  int changes = 0;
  row.on(ui::UiEvent::CHANGE, [&] { ++changes; });
  row.setText("1");
  user.fill(row.input(), "42");
  EXPECT_EQ(row.text(), "42");
  // One change comes from setText() and one from the user's entry, so unlike a radio's events
  // these also follow changes made by code.
  EXPECT_EQ(changes, 2);
}

using InputsTest = test::UiTest;

TEST_F(InputsTest, ThePlaceholderShowsOnlyInAnEmptyUnfocusedField) {
  auto& field = show<TextInput>({}, "From");
  EXPECT_TRUE(user.sees("From"));
  EXPECT_EQ(field.text(), "");
  user.click(field);
  EXPECT_FALSE(user.sees("From"));
  // Typed text that merely begins with the placeholder must be kept whole.
  user.type("From here");
  stage().focus().moveTo(nullptr);
  EXPECT_EQ(user.texts(), Texts{"From here"});

  // Text equal to the placeholder counts as none.
  field.setText(field.defaultText());
  EXPECT_EQ(field.text(), "");
  EXPECT_TRUE(user.sees("From"));
  field.setShowDefault(false);
  EXPECT_FALSE(user.sees("From"));
}

TEST_F(InputsTest, AComboBoxGivesItsRecordsAndADragOverItsListChoosesNone) {
  auto& box = show<ComboBox>({.width = 200}, "Select");
  const auto programs = Value::list();
  for (int i = 0; i < 30; ++i) programs.push(Value::record({{"prName", "Program " + std::to_string(i)}}));
  box.setDataProvider(programs, "prName");
  auto renderer = ui::make<ui::Label>();
  // Takes the reference before the renderer is moved away; the move passes on ownership, and the
  // label itself stays where it is.
  const auto fill = [&label = *renderer](const Value& item) { label.setText("Chosen: " + item["prName"].text()); };
  box.setLabelRenderer(std::move(renderer), fill);
  EXPECT_EQ(user.texts(), Texts{"Select"});

  user.click(box);
  // The list must scroll under the swipe and the release must not pick the entry beneath it.
  user.swipe("Program 6", {0, -90}, 6);
  ASSERT_TRUE(box.isOpen());
  EXPECT_GT(box.dropdown()->verticalScrollPosition(), 0);
  EXPECT_TRUE(box.selectedItem().isUndefined());

  user.tap("Program 9");
  EXPECT_EQ(box.selectedItem(), programs.at(9));
  EXPECT_EQ(user.texts(), Texts{"Chosen: Program 9"});
}

TEST_F(InputsTest, ATextAreaKeepsASpareLineUpToItsMaximum) {
  auto& area = show<DynamicTextArea>({.maxHeight = 60}, "one");
  const double line = area.height();
  // Two lines and a spare one make three; five with a spare would pass the maximum, so the height
  // stops at 60.
  for (const auto& [html, height] : {std::pair("1<br>2", 3 * line), std::pair("1<br>2<br>3<br>4<br>5", 60.0)}) {
    area.setHtmlText(html);
    user.settle();
    EXPECT_EQ(area.height(), height) << html;
  }
}

TEST_F(InputsTest, ASuggestionIsNeverMarkupAndLeavesTheFocusInTheField) {
  // Matching ignores case but keeps the text's own letters. It has to come before escaping,
  // otherwise the query would also match inside the "&amp;" made from the plain ampersand.
  EXPECT_EQ(highlightMatches("Amp & amp", "AMP", 0x0000FF),
            "<b><font color='#0000ff'>Amp</font></b> &amp; <b><font color='#0000ff'>amp</font></b>");
  EXPECT_EQ(highlightMatches("Lima", "", 0), "Lima");

  auto& field = show<TextInput>({});
  auto& entry = show<SuggestEl>({.top = 40}, "LIM", "<img src=x>Lima", "<im", 0);
  entry.on(ui::PointerEvent::CLICK, [&] { field.setText(entry.idLabel); });
  user.click(field);
  // The label is found by its literal text, so its tag was not taken as markup. The click passes
  // on the entry's id label and leaves the focus in the field.
  user.click("<img src=x>Lima");
  EXPECT_EQ(field.text(), "LIM");
  EXPECT_EQ(stage().focus().focused(), &field);
}

}  // namespace
}  // namespace qv
