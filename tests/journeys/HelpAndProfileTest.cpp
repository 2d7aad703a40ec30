/*
 * Tries the help and profile screens inside the running client: texts that unfold, links, the two
 * profile forms, and the removal of an account. The fixture signs in, takes the main view's stack
 * and adds the screen under test to it; show() selects a page and lets the client settle. Most
 * removal tests hold the service's answer, change the screen meanwhile and then release it,
 * because the removal has to finish correctly whatever has become of its dialog.
 */
#include "client/view/help/HelpView.h"
#include "client/view/profile/ProfileView.h"
#include "client/view/profile/RemoveConfirmation.h"
#include "support/AppTest.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using namespace MessageStore;

constexpr char GET_HELP[] = "WidgetService.getHelp";
constexpr char DELETE_PROFILE[] = "UserService.deleteProfile";

/// No route leads to these two screens, so the tests put them among the main view's own.
class HelpAndProfile : public AppTest {
protected:
  HelpAndProfile() {
    startSignedIn();
    user.click("Support");
    // The stack exists only once the client has started, so this can't move above startSignedIn().
    screens_ = user.all<ui::ViewStack>().front();
  }

  template <class Screen>
  Screen& showNew() {
    auto& view = screens_->addPage<Screen>();
    show(&view);
    return view;
  }

  void show(ui::Component* view) {
    screens_->setSelectedChild(view);
    user.settle();
  }

  // Selecting no page in between makes the view go through being hidden and being shown; these are
  // the moments at which it fetches, folds up or empties its fields.
  void showAgain(ui::Component& view) {
    show(nullptr);
    show(&view);
  }

  bool hasDialog() { return !user.all<RemoveConfirmation>().empty(); }

private:
  ui::ViewStack* screens_;
};

TEST_F(HelpAndProfile, HelpFetchesTwoTextsUntilTheyComeAndShowsThree) {
  // The view is shown three times. The first getHelp is refused, the second succeeds and the third
  // showing needs no call, which makes two. The privacy statement comes at the first attempt and
  // is asked for once.
  backend.reply(GET_HELP, json("{'result': false}"));
  auto& help = showNew<HelpView>();
  user.screenshot("help");
  backend.restore(GET_HELP);
  showAgain(help);
  showAgain(help);
  EXPECT_EQ(backend.callsOf(GET_HELP).size(), 2u);
  EXPECT_EQ(backend.callsOf("WidgetService.getPrivacyStatement").size(), 1u);

  // The certification text is taken from the model, where another screen may have put it; help
  // itself never calls getCert, as the zero below confirms.
  model().certString.set("Fetched elsewhere");
  for (const auto& [section, words] : {std::pair(&HV_HELP, "Still stuck?"),
                                       {&HV_TERMS_OF_USE, "A donation is voluntary"},
                                       {&HV_CERTIFICATION, "Fetched elsewhere"}}) {
    user.click(*section);
    EXPECT_TRUE(user.sees(words));
    EXPECT_FALSE(user.sees("Back"));
    // A second click on an open section folds it up again, so each round of the loop starts from
    // the collapsed state.
    user.click(*section);
    EXPECT_EQ(help.state(), HelpView::STATE_COLLAPSED);
  }
  EXPECT_EQ(backend.callsOf("WidgetService.getCert").size(), 0u);

  user.click(HV_HELP);
  user.screenshot("help-open");
  showAgain(help);
  EXPECT_EQ(help.state(), HelpView::STATE_COLLAPSED);
}

TEST_F(HelpAndProfile, HelpOpensOnlySafeLinks) {
  // The help text comes from the service as HTML and may hold a link with a script in place of an
  // address. Clicking it must open nothing, so the contact link is the only address the device has
  // recorded.
  backend.reply(GET_HELP, Value::record({{"result", true},
                                         {"privacy", "<style>p {}</style><a href='javascript:steal()'>Go</a>"}}));
  showNew<HelpView>();
  user.click(HV_HELP);
  user.clickLink("Go");
  user.click(HV_CONTACT_US);
  EXPECT_THAT(host.device.openedAddresses, testing::ElementsAre(HV_CONTACT_US_LINK.get()));
}

TEST_F(HelpAndProfile, TheProfileScreenHasOneFormOpenAndEmptiesBothWhenHidden) {
  auto& profile = showNew<ProfileView>();
  user.screenshot("profile");
  user.click(PV_CHANGE_PROFILE);
  user.wait(1000);
  user.screenshot("profile-open");
  EXPECT_TRUE(user.sees(demo::DEMO_LOGIN));
  user.fill("signFirstName", "Ada");
  user.fill("signPassword", demo::DEMO_PASSWORD);
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees(PV_UPDATE_SUCCESS.get()));
  user.click("OK");
  user.fill("signPassword", "half typed");
  // Both fields are looked up while their forms are open and read after the view has been hidden,
  // when a search on the screen might no longer find them.
  auto& signPassword = user.find<FormItem>("signPassword");

  // Opening one form closes the other: the login shown in the profile form disappears.
  user.click(PV_CHANGE_PWD);
  user.wait(1000);
  EXPECT_EQ(profile.state(), ProfileView::STATE_PASSWORD);
  EXPECT_FALSE(user.sees(demo::DEMO_LOGIN));
  user.fill("oldPassword", "half typed");
  auto& oldPassword = user.find<FormItem>("oldPassword");

  showAgain(profile);
  EXPECT_EQ(profile.state(), ProfileView::STATE_COLLAPSED);
  EXPECT_EQ(signPassword.text() + oldPassword.text(), "");
  profile.setState(ProfileView::STATE_PROFILE);
  user.wait(1000);
  EXPECT_TRUE(user.sees("Ada")) << "fetched anew";
}

TEST_F(HelpAndProfile, TheRemovalDialogComesBackAfterARefusal) {
  showNew<ProfileView>();
  user.click(PV_REMOVE_ACCT);
  user.screenshot("profile-removal");
  // An empty password is marked in the dialog and costs no call to the service.
  user.click("OK");
  EXPECT_EQ(markOf("password"), "Please enter your password");
  user.press(Key::Escape);
  EXPECT_FALSE(hasDialog());
  EXPECT_EQ(backend.callsOf(DELETE_PROFILE).size(), 0u);

  user.click(PV_REMOVE_ACCT);
  // Typing without choosing a field works because the opened dialog has the keyboard in its
  // password field.
  user.type("a guess");
  backend.hold(DELETE_PROFILE);
  user.click("OK");
  EXPECT_TRUE(isBusy());
  // The dialog steps aside while the request runs. A refusal brings it back with the password
  // still in it and a mark on the field, so the user can correct it.
  EXPECT_FALSE(hasDialog());
  backend.release(DELETE_PROFILE);
  EXPECT_EQ(markOf("password"), "This is not your password.");
  EXPECT_EQ(user.find<FormItem>("password").text(), "a guess");
  EXPECT_FALSE(isBusy());

  user.fill("password", demo::DEMO_PASSWORD);
  user.click("OK");
  EXPECT_FALSE(hasDialog());
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
}

TEST_F(HelpAndProfile, ARemovalOutlivesItsDialog) {
  showNew<ProfileView>();
  // Without these files beforehand, the check for their absence at the end would prove nothing.
  ASSERT_TRUE(hasFile("sd.dat") && hasFile("lps.dat"));
  user.click(PV_REMOVE_ACCT);
  user.type(demo::DEMO_PASSWORD);
  backend.hold(DELETE_PROFILE);
  user.click("OK");
  // The page that opened the dialog is hidden before the answer comes. The removal must still sign
  // the user out, end the busy state and delete what was stored.
  show(nullptr);
  backend.release(DELETE_PROFILE);

  EXPECT_FALSE(hasDialog());
  EXPECT_FALSE(model().isLoggedIn());
  EXPECT_FALSE(isBusy());
  EXPECT_FALSE(hasFile("sd.dat") || hasFile("lps.dat"));
  EXPECT_EQ(host.store().read().size(), 0u);
}

TEST_F(HelpAndProfile, OneRemovalAtATime) {
  auto& profile = showNew<ProfileView>();
  user.click(PV_REMOVE_ACCT);
  user.type(demo::DEMO_PASSWORD);
  backend.hold(DELETE_PROFILE);
  user.click("OK");
  // With the busy state gone, the remove button can be clicked although the first removal is still
  // out. Neither that click nor one after the view was hidden and shown again may open a second
  // dialog, so one call is recorded in the end.
  QuorvaneEvent(QuorvaneEvent::RESET_PRELOADER).dispatch();  // as another request's fault would
  user.settle();
  user.click(PV_REMOVE_ACCT);
  EXPECT_FALSE(hasDialog()) << "no second one beside the dialog whose removal is out";

  showAgain(profile);
  user.click(PV_REMOVE_ACCT);
  EXPECT_FALSE(hasDialog()) << "nor once the first is closed";
  EXPECT_EQ(backend.callsOf(DELETE_PROFILE).size(), 1u);

  backend.release(DELETE_PROFILE);
  EXPECT_FALSE(model().isLoggedIn());
  EXPECT_FALSE(hasFile("sd.dat") || hasFile("lps.dat"));
  EXPECT_EQ(host.store().read().size(), 0u);
}

}  // namespace
}  // namespace qv::test
