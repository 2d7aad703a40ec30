/*
 * Checks wrapped and shortened text, links, pictures that arrive late or fail, filters and
 * animations. Scripted answers stand in for the network and the virtual clock for real time, so
 * each test decides when a picture arrives or how far an animation has run. Results are read as
 * sizes, texts and the colours of single pixels.
 */
#include "gallery/Gallery.h"
#include "support/UiTest.h"
#include "ui/Animation.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace qv::ui {
namespace {

using TextTest = test::UiTest;
using EffectsTest = test::UiTest;

constexpr char RED_PICTURE[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'><rect width='40' height='30' fill='red'/></svg>";

TEST_F(TextTest, TextWrapsAndALabelIsCutShortWithATip) {
  const char* words = "one two three four five six seven";
  auto& column = show<VBox>({.width = 70});
  auto& text = column.add<Text>(words);
  auto& label = column.add<Label>(words);
  user.hover(label);
  // At a width of 70 the text wraps to three lines, while the label keeps to one and offers its
  // full words as a tip. At 300 both fit on one line and the tip goes.
  EXPECT_EQ(text.height(), 3 * label.height());
  EXPECT_EQ(label.toolTip(), words);

  column.setWidth(300);
  user.settle();
  EXPECT_EQ(text.height(), label.height());
  EXPECT_EQ(label.toolTip(), "");
}

TEST_F(TextTest, ALinkIsFollowedByPointerAndByKeyboard) {
  gallery::showPage("text");
  // A click on the text beside the link must not follow it.
  user.click("rich");
  EXPECT_FALSE(user.sees("Link:"));
  user.clickLink("rich");
  EXPECT_TRUE(user.sees("Link: /terms"));

  // Cleared, so that the same words can only come from the keyboard.
  user.find<Label>("status").setText("");
  user.press(Key::Tab);
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("Link: /terms"));
}

TEST_F(TextTest, APictureInATextTakesItsRoomOnceItHasArrived) {
  auto& text = show<Text>({});
  text.setHtmlText("<img src='logo.svg'><img src='file:///etc/passwd'>");
  user.settle();
  // Of the two pictures only the relative one may be requested; the one with a file address must
  // not reach the network.
  ASSERT_EQ(host.http.pending().size(), 1u);
  EXPECT_EQ(host.http.pending()[0]->request.url, "https://service.test/logo.svg");
  EXPECT_EQ(text.width(), 0);

  host.http.pending()[0]->answer(RED_PICTURE);
  user.settle();
  EXPECT_EQ(text.bounds().size(), (Size{40, 30}));
  EXPECT_EQ(host.colorAt({20, 15}), 0xFF0000u);
}

TEST_F(TextTest, AnImageKeepsItsProportionsAndReportsAFailedLoad) {
  host.http.handler = [](const HttpRequest& request) {
    // The picture is 40 by 30, so a width of 80 gives a height of 60. The other answer succeeds
    // but holds no picture, which has to count as a failure.
    return test::ScriptedHttp::ok(toBytes(request.url.ends_with("good") ? RED_PICTURE : "<html/>"));
  };
  auto& image = show<Image>({.width = 80});
  int failures = 0;
  image.on(Image::FAILED, [&] { ++failures; });
  image.load("https://service.test/good");
  user.settle();
  EXPECT_EQ(image.height(), 60);

  image.load("https://service.test/bad");
  user.settle();
  EXPECT_EQ(failures, 1);
}

TEST_F(EffectsTest, FiltersChangeWhatIsOnTheScreen) {
  gallery::showPage("effects");
  const auto inside = [&](const char* tile) { return host.colorAt(user.find(tile).localToStage({8, 8})); };
  EXPECT_EQ(inside("plain"), 0x64C35Au);
  EXPECT_EQ(inside("dimmed"), 0x46883Eu);
  EXPECT_EQ(inside("lightened"), 0x96F58Cu);
  EXPECT_EQ(inside("glow"), 0x0B3C80u);

  auto& glowing = user.find("glow");
  // Reads the blue part of the colour at a distance from x = 80 in the tile's own coordinates. The
  // glow lowers it most close by, so it rises with the distance; without filters it is the same
  // everywhere.
  const auto blueAt = [&](double distance) { return host.colorAt(glowing.localToStage({80 + distance, 20})) & 0xFF; };
  EXPECT_LT(blueAt(1), blueAt(4));
  EXPECT_LT(blueAt(4), blueAt(13));
  glowing.setFilters({});
  EXPECT_EQ(blueAt(1), blueAt(13));
}

TEST_F(EffectsTest, AnAnimationRunsItsTimeAndThenAsksForNoFrames) {
  gallery::showPage("effects");
  auto& tile = user.find("moving");
  user.patient = false;
  user.click("Play");
  user.wait(300);
  // At 300 the tile is about halfway to 200, and after 650 in all it has arrived exactly.
  EXPECT_NEAR(tile.bounds().x, 100, 10);
  EXPECT_FALSE(user.sees("Arrived"));

  user.wait(350);
  EXPECT_EQ(tile.bounds().x, 200);
  EXPECT_TRUE(user.sees("Arrived"));
  EXPECT_TRUE(host.clock.isIdle());
}

TEST_F(EffectsTest, AnAnimationMayBeDestroyedByItsOwnStep) {
  auto animation = std::make_unique<Animation>();
  const auto step = [&](double progress) {
    // The step destroys the animation that is calling it. Nothing of it may run afterwards, so the
    // end callback fails the test if it is called.
    if (progress > 0.5) animation.reset();
  };
  animation->play({.duration = 100, .step = step, .end = [] { ADD_FAILURE(); }});
  user.settle();
  EXPECT_FALSE(animation);
}

}  // namespace
}  // namespace qv::ui
