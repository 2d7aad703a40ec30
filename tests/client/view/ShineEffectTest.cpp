/*
 * Steps the test clock through the repeating shine that brightens graph bars and recolours
 * registered text, after checking the colour ramp by itself. The tests register the caption by
 * hand, while a graph's bars take part without that. Waits add up within a test: the first shine
 * starts 4,000 ms after playEffect and the next one 4,000 ms later.
 */
#include "client/view/effects/AnimateColor.h"
#include "client/view/effects/ShineEffectManager.h"
#include "client/view/offerinfo/RedeembleGraph.h"
#include "support/UiTest.h"

namespace qv {
namespace {

constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb BLUE = 0x0D4173;

TEST(AnimateColor, MovesEachChannelLinearly) {
  const struct {
    Rgb from, to;
    double time;
    Rgb expected;
  } cases[] = {
      {WHITE, BLUE, 0.9, WHITE}, {WHITE, BLUE, 1, 0xFEFEFE},   {WHITE, BLUE, 300, 0x86A0B9}, {WHITE, BLUE, 600, BLUE},
      {WHITE, BLUE, 900, BLUE},  {BLUE, WHITE, 300, 0x86A0B9}, {BLUE, WHITE, 599, 0xFEFEFE}, {BLUE, WHITE, 600, WHITE},
  };
  for (const auto& c : cases) EXPECT_EQ((AnimateColor{c.from, c.to, 600}.at(c.time)), c.expected) << c.time;
}

class ShineEffectTest : public test::UiTest {
protected:
  struct Caption : ui::Component {
    void setEffectTextColor(Rgb rgb) { color = rgb; }
    Rgb color = 0;
  };

  ShineEffectManager& manager = ShineEffectManager::getInstance();
  Caption& caption = show<Caption>();
};

TEST_F(ShineEffectTest, BrightensHoldsAndGoesBackOnceAnInterval) {
  auto& bar = show<RedeembleGraph>().green();
  manager.registerUnderTextColorEffectControl(caption);
  manager.playEffect();
  user.wait(3990);
  EXPECT_EQ(caption.color, 0u);

  user.wait(10 + 300);
  EXPECT_NEAR(bar.effectBrightness(), 1.25, 0.03);
  // Added 300 ms into a running shine, so it has to sit this one out and join at the next
  // interval.
  auto& latecomer = root().add<RedeembleGraph>().green();
  user.wait(550);
  EXPECT_EQ(bar.effectBrightness(), 1.5);
  EXPECT_EQ(caption.color, BLUE);
  EXPECT_EQ(latecomer.effectBrightness(), 1);

  user.wait(4000);
  EXPECT_EQ(latecomer.effectBrightness(), 1.5);
  // Stopping in mid-shine still lets bar and text run back, and leaves no timer behind.
  manager.stopEffect();
  user.wait(900);
  EXPECT_EQ(bar.effectBrightness(), 1);
  EXPECT_EQ(caption.color, WHITE);
  EXPECT_TRUE(host.clock.isIdle());
}

TEST_F(ShineEffectTest, ADestroyedControlIsNoLongerATarget) {
  auto& graph = show<RedeembleGraph>();
  manager.registerUnderTextColorEffectControl(caption);
  manager.playEffect();
  user.wait(4300);
  root().removeChild(graph);
  user.wait(2000);
  EXPECT_EQ(caption.color, WHITE);

  // With nothing left to brighten, the text colour alone starts no shine.
  user.wait(2550);
  EXPECT_EQ(caption.color, WHITE);
}

}  // namespace
}  // namespace qv
