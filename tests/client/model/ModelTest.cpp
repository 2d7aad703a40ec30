/*
 * Checks the model's own rules without a controller or services: start states, page tracking, the
 * month list and the lifetime of static values. The tests open a `Scope` first, since the single
 * model instance lives in it and they must not see each other's changes.
 */
#include "client/model/QuorvaneModelLocator.h"

#include <gmock/gmock.h>

#include "core/Scope.h"

namespace qv::test {
namespace {

TEST(ModelTest, KeepsOnlySupportedStartStates) {
  const Scope scope;
  auto& model = QuorvaneModelLocator::getInstance();
  // The text has to match a supported state exactly. A further zero, a leading space or an empty
  // text falls back to "0".
  const std::pair<const char*, const char*> cases[] = {{"01", "01"}, {"001", "0"}, {"1", "1"},
                                                       {" 1", "0"},  {"2", "2"},   {"", "0"}};
  for (const auto& [asked, kept] : cases) {
    model.setStartState(asked);
    EXPECT_EQ(model.startState(), kept) << asked;
  }
}

TEST(ModelTest, TracksPagesOnlyWithATrackerAndAnId) {
  struct Tracker : PageTracker {
    void setAccount(const std::string& id) override { account = id; }
    void trackPageview(std::string_view page) override { views.push_back(account + std::string(page)); }

    std::string account;
    std::vector<std::string> views;
  };

  const Scope scope;
  auto& model = QuorvaneModelLocator::getInstance();
  model.setTrackerId("A");
  // No tracker is set yet, so this page is dropped and not sent later.
  model.trackPage("/unheard");
  auto tracker = std::make_unique<Tracker>();
  // Taken before the move. Ownership passes to the model, but the tracker object stays where it
  // is, so the reference remains valid until the scope ends.
  const auto& views = tracker->views;
  model.setTracker(std::move(tracker));
  for (const char* id : {"A", "", " ", "B"}) {
    model.setTrackerId(id);
    model.trackPage("/page");
  }
  EXPECT_THAT(views, testing::ElementsAre("A/page", "B/page"));
}

TEST(ModelTest, KnowsTheMonths) {
  const Scope scope;
  const auto& months = QuorvaneModelLocator::getInstance().AvailMonth.get();
  EXPECT_EQ(months.at(8), (Month{"09", "September", "09 - September"}));
  EXPECT_EQ(months.back(), (Month{"12", "December", "12 - December"}));
}

TEST(ModelTest, TheSkinsValuesEndWithTheRun) {
  {
    const Scope scope;
    QuorvaneModelLocator::getInstance().LinkColor = 0x0C73EF;
    QuorvaneModelLocator::BrokenImage = std::make_shared<const Picture>();
  }
  // Both are static members and can be read after the model is gone; they must be back at their
  // defaults by then.
  EXPECT_EQ(QuorvaneModelLocator::LinkColor.get(), 0u);
  EXPECT_EQ(QuorvaneModelLocator::BrokenImage.get(), nullptr);
}

}  // namespace
}  // namespace qv::test
