/*
 * Checks how notifications behave when their receivers interfere: listeners that cancel, destroy
 * or add others in the middle of a round, watchers that change or destroy the observed value, and
 * timers that end themselves. The same subscription type controls the lifetime in all of these. A
 * separate test covers the order in which a scope destroys its objects. SteppedClock replaces real
 * time, so that intervals run without waiting.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/EventDispatcher.h"
#include "core/Observable.h"
#include "core/Scope.h"
#include "platform/Clock.h"

namespace qv {
namespace {

constexpr EventType<Event> PING{"ping"};

class Dispatch : public testing::Test {
protected:
  /// A listener that notes its name, and then does `more`.
  Subscription listen(
      char name, std::function<void(Event&)> more = [](Event&) {}, ListenOptions options = {}) {
    // The name and `more` are captured by copy because the handler outlives this call.
    const auto handler = [=, this](Event& event) {
      heard += name;
      more(event);
    };
    return dispatcher->addEventListener(PING, handler, options);
  }

  std::string ping() {
    dispatcher->raise(PING);
    // Emptying the record here lets a test ping twice and see each round by itself.
    return std::exchange(heard, "");
  }

  std::unique_ptr<EventDispatcher> dispatcher = std::make_unique<EventDispatcher>();
  std::string heard;
};

TEST_F(Dispatch, GoesByPriorityThenByAgeUntilStopped) {
  const auto last = listen('x', [](Event&) {}, {.priority = -1});
  const auto a = listen('a');
  const auto b = listen('b', [](Event& event) { event.stopImmediatePropagation(); });
  // stopPropagation() lets the dispatcher's other listeners go on, so 'a' and 'b' still follow.
  // stopImmediatePropagation() in 'b' is what keeps 'x' from being heard.
  const auto first = listen('1', [](Event& event) { event.stopPropagation(); }, {.priority = 1});
  EXPECT_EQ(ping(), "1ab");
}

TEST_F(Dispatch, CallsThoseSubscribedAtItsStartWhoseOwnersLive) {
  Subscription cancelled, added;
  std::optional<Subscription> destroyed;
  // The meddler subscribes first and so runs before 'c' and 'd'. Cancelling leaves 'c' in the
  // current round, but destroying the subscription of 'd' silences it at once. The new 'a' has to
  // wait for the next round, hence "mc" and then "ma".
  const auto meddler = listen('m', [&](Event&) {
    cancelled.cancel();
    destroyed.reset();
    if (!added) added = listen('a');
  });
  cancelled = listen('c');
  destroyed = listen('d');
  EXPECT_EQ(ping(), "mc");
  EXPECT_EQ(ping(), "ma");
}

TEST_F(Dispatch, SurvivesAListenerThatDestroysItselfAndTheDispatcher) {
  std::optional<Subscription> own;
  own = listen('a', [&](Event&) {
    own.reset();
    dispatcher.reset();
    // This still uses the captured `this`, so the running handler must stay alive after its
    // subscription and dispatcher are gone.
    heard += '!';
  });
  const auto outliving = listen('b');
  EXPECT_TRUE(ping().starts_with("a!"));
}

TEST(Observable, TellsOnlyOfChanges) {
  Observable<int> number = 1;
  std::vector<int> seen;
  // bind() reports the current value at once, which is where the 1 in `seen` comes from.
  auto binding = number.bind([&](int value) { seen.push_back(value); });
  number = 1;
  number = 2;
  binding.cancel();
  number = 3;
  EXPECT_EQ(seen, (std::vector{1, 2}));
}

TEST(Observable, NoWatcherEndsOnAStaleValue) {
  Observable<int> number;
  int last = 0;
  // Setting 99 makes this watcher set 10 while the first round is still under way. The follower
  // must not be handed the old 99 after it has heard of the 10.
  const auto limiter = number.watch([&](int value) { number = std::min(value, 10); });
  const auto follower = number.watch([&](int value) { last = value; });
  number = 99;
  EXPECT_EQ(last, 10);
}

TEST(Observable, AWatcherMayDestroyIt) {
  auto number = std::make_unique<Observable<int>>();
  bool toldAfterwards = false;
  const auto destroyer = number->watch([&](int) { number.reset(); });
  const auto later = number->watch([&](int) { toldAfterwards = true; });
  number->set(1);
  EXPECT_FALSE(toldAfterwards);
}

TEST(Scope, EndsWhatDependsOnOthersFirstAndStartsClean) {
  struct Log {
    std::string* text = nullptr;
    ~Log() { *text += "log "; }
  };
  struct User {
    // Creating the Log from within User makes it a dependency, so it must be destroyed after User.
    Log& log = Scope::get<Log>();
    ~User() {
      *log.text += Scope::find<User>() ? "findable " : "user ";
      Scope::atEnd([text = log.text] { *text += "late "; });
    }
  };

  for (int run = 0; run < 2; ++run) {
    std::string ended;
    {
      const Scope scope;
      EXPECT_EQ(Scope::find<Log>(), nullptr);
      Scope::get<User>().log.text = &ended;
    }
    EXPECT_EQ(ended, "user late log ");
  }
}

/// Fires its timers one at a time, on demand.
struct SteppedClock : Clock {
  double elapsed() const override { return time; }
  Date now() const override { return {time}; }
  Subscription requestFrame(std::function<void()> callback) override { return setTimeout(0, std::move(callback)); }

  Subscription setTimeout(double milliseconds, std::function<void()> callback) override {
    const double due = time + milliseconds;
    timers[due] = std::move(callback);
    return Subscription([this, due] { timers.erase(due); });
  }

  void step() {
    // The timer leaves the map before it runs, so its callback can set or cancel timers without
    // destroying itself. The map must not be empty here.
    const auto timer = timers.extract(timers.begin());
    time = timer.key();
    timer.mapped()();
  }

  double time = 0;
  std::map<double, std::function<void()>> timers;
};

TEST(Interval, RepeatsUntilItsOwnCallbackEndsIt) {
  SteppedClock clock;
  std::vector<double> ticks;
  Subscription interval;
  interval = clock.setInterval(10, [&] {
    if (ticks.size() == 2) interval = {};
    ticks.push_back(clock.elapsed());
  });
  // The limit of five steps stops the test if the interval fails to end itself.
  for (int i = 0; i < 5 && !clock.timers.empty(); ++i) clock.step();
  EXPECT_EQ(ticks, (std::vector<double>{10, 20, 30}));
}

}  // namespace
}  // namespace qv
