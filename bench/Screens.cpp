/*
 * Measures the client inside this process: how long a received list takes to show, what painted
 * frames cost while scrolling and opening items, and whether memory grows over many rounds. Input
 * comes from a simulated user and time from a virtual clock, so waiting costs only the work done
 * meanwhile. Each benchmark checks that the screen really changed before its figures count.
 */
#include <malloc.h>

#include <QEvent>

#include "bench/Accounts.h"
#include "bench/Benchmarks.h"
#include "bench/Client.h"
#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/view/calculator/ItemExpandableCalculator.h"
#include "client/view/lprogram/PartnerOffersBestView.h"
#include "hosts/native/PanelView.h"

namespace qv::bench {
namespace {

using test::User;
using test::VirtualClock;

/// Longer than pictures wait before they load.
constexpr double LOGO_TIME = 1500;

void see(User& user, std::string_view text) {
  const auto seen = user.sees(text);
  require(seen, seen.message());
}

/// From the search form to a result with two items.
void findTrip(User& user, const char* destination) {
  user.fill("txtFrom", "JFK");
  user.fill("txtTo1", "LHR");
  user.fill("txtTo2", destination);
  user.click("txtAirlineName");
  user.click("Aurelian Airways");
  user.click("txtTicketClassName");
  user.click("Economy Flex");
  user.click("btnSearch");
  user.wait(LOGO_TIME);
}

/// Collects the processor time of the frames that paint.
class FrameTimer : private QObject {
public:
  // The viewport is the widget that receives the paint events, so the filter sits there and not on
  // the window.
  explicit FrameTimer(Client& client) : client_(client) { client.host.window().viewport()->installEventFilter(this); }

  /// The frame that answers an input, and those of the milliseconds after it.
  void follow(double duration, const std::function<void()>& input) {
    client_.user.patient = false;
    time(input);
    // Advances the virtual clock frame by frame, so that each step is timed alone. A duration of
    // one FRAME gives the input and a single step after it.
    for (double passed = 0; passed < duration; passed += VirtualClock::FRAME) {
      time([this] { client_.host.wait(VirtualClock::FRAME); });
    }
    client_.user.patient = true;
  }

  Samples frames;

private:
  void time(const std::function<void()>& frame) {
    // Reset before each step, so that a paint between two timed steps does not count for the next
    // one.
    painted_ = false;
    const double cost = cpuTimeOf(frame);
    // Steps without a paint are dropped, since their low cost would pull the median down.
    if (painted_) frames.push_back(cost);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // More than one event can arrive in a step, and a later one must not undo a paint already
    // seen.
    painted_ |= event->type() == QEvent::Paint;
    // False lets the event go on to the viewport, which still has to paint.
    return false;
  }

  Client& client_;
  bool painted_ = false;
};

}  // namespace

void measureLongList(Report& report) {
  constexpr int RUNS = 21;
  struct Case {
    Bytes reply;
    Samples fromList, fromBytes;
  } few{accountsReply(10)}, many{accountsReply(MANY_ACCOUNTS)};

  for (int run = 0; run < RUNS; ++run) {
    for (auto* each : {&few, &many}) {
      // A new client for each sample, so that the list is always the first one it receives.
      Client client(Client::Accounts::Awaited);
      // The offline cache listens first, and the model gets the list next.
      double received = 0;
      // Splits the time in two: from here to the painted frame goes to fromList, while fromBytes
      // also holds the decoding and what runs before this listener.
      const auto listener =
          topLevelEventTarget().addEventListener(QuorvaneEvent::GET_USER_LPS_RESULT, [&] { received = wallTime(); });
      const double start = wallTime();
      client.receiveAccounts(each->reply);
      client.host.wait(VirtualClock::FRAME);
      // Read before the look at the screen below, so that the search for the text is not timed.
      const double painted = wallTime();
      each->fromList.push_back(painted - received);
      each->fromBytes.push_back(painted - start);
      client.user.patient = false;
      // The balance of the second account, 1000 + 137, which the short and the long list both
      // contain.
      see(client.user, "1,137");
    }
  }
  report.addRatio("Showing 1,000 received accounts, against 10", median(many.fromList), median(few.fromList), "ms", 2);
  // A note, because this ratio has no limit to meet.
  report.note("  with decoding and saving them", describeRatio(median(many.fromBytes), median(few.fromBytes), "ms"));
}

void measureFrames(Report& report) {
  constexpr int WHEEL_TURNS = 200;
  constexpr double WHEEL_TURN = 48;
  constexpr int OPENINGS = 6;
  constexpr double OPENING_TIME = 1200;
  Client client(Client::Accounts::Awaited);
  User& user = client.user;
  // The list is received, painted and given time for its pictures before the first timer exists,
  // so the frames of loading stay out of the samples.
  client.receiveAccounts(accountsReply(MANY_ACCOUNTS));
  user.settle();
  user.wait(LOGO_TIME);

  FrameTimer scrolling(client);
  const auto before = user.texts();
  for (int turn = 0; turn < WHEEL_TURNS; ++turn) {
    scrolling.follow(VirtualClock::FRAME, [&] { user.wheel(Point{150, 250}, WHEEL_TURN); });
  }
  // Unchanged texts would mean that the wheel turns moved nothing and that the frames tell nothing
  // about scrolling.
  require(user.texts() != before, "Totals does not scroll");
  report.addFrames("A frame while scrolling Totals, Qt", scrolling.frames);

  FrameTimer opening(client);
  user.click("Calculator");
  findTrip(user, "FCO");
  // By turns, so that one closes while the other opens.
  for (int turn = 0; turn < OPENINGS; ++turn) {
    // Turns 0, 2 and 4 open the first item, the others the second. The item is looked up anew each
    // time, so no reference is kept across a turn.
    auto& item = *user.all<ItemExpandableCalculator>().at(turn % 2);
    // Done outside follow(), so that the frames of the hover are not sampled.
    user.hover(item);
    opening.follow(OPENING_TIME, [&] { user.click(item); });
    require(item.state() == item.STATE_EXPANDED, "a result item does not open");
  }
  report.addFrames("A frame while opening a result item, Qt", opening.frames);
}

void measureRounds(Report& report) {
  Client client;
  User& user = client.user;
  user.click("Calculator");
  // Returns the resident memory and the heap in use after the given number of rounds, both in MB.
  const auto go = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      findTrip(user, round % 2 ? "CDG" : "FCO");  // The same search twice is not sent again.
      user.click("preOpenedImage");
      user.click("showPartnersBtn");
      user.wait(LOGO_TIME);
      user.find<PartnerOffersBestView>();
      user.click("Back");
      user.click("Back");
    }
    // uordblks counts the bytes handed out from the arenas and hblkhd those in blocks mapped on
    // their own, so large allocations are included.
    const auto heap = mallinfo2();
    return std::pair(readStatus("/proc/self/status", "VmRSS") / 1000, (heap.uordblks + heap.hblkhd) / 1e6);
  };
  // The first 10 rounds fill what is filled once, and so make up the baseline. The next 190 bring
  // the total to 200, and growth in each round would show as a ratio above 1.05.
  const auto [residentEarly, heapEarly] = go(10);
  const auto [residentLate, heapLate] = go(190);
  report.addRatio("Memory after 200 rounds, against 10: resident", residentLate, residentEarly, "MB", 1.05);
  report.addRatio("Memory after 200 rounds, against 10: heap in use", heapLate, heapEarly, "MB", 1.05);
}

}  // namespace qv::bench
