/*
 * Checks how a request object pairs a call with its own answer and with its share of the busy
 * overlay. The fixture holds back the click-count reply, so a test can send several requests and
 * then choose the order in which the answers come in. `answered` records which handlers ran, and
 * `heard` records the overlay events.
 */
#include "client/controller/PendingRequest.h"

#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using E = QuorvaneEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char CLICK[] = "WidgetService.updateClickCount";

class PendingRequestTest : public ServiceTest {
protected:
  PendingRequestTest() {
    backend.hold(CLICK);
    listenTo({E::SHOW_PRELOADER, E::HIDE_PRELOADER});
  }

  void send(PendingRequest& request, const std::string& name) {
    // The name is captured by value because the handler runs long after this call has returned.
    request.sendBusy(E::UPDATE_CLICK_COUNT, name, [this, name](const RequestResult&) { answered.push_back(name); });
  }

  std::vector<std::string> answered;
};

TEST_F(PendingRequestTest, EachHearsItsOwnAnswerInWhateverOrder) {
  PendingRequest first, second;
  send(first, "first");
  send(second, "second");
  // Answers the later request first. The overlay must stay up, since the first request still has
  // its own hold on it.
  host.http.pending().back()->release();
  EXPECT_THAT(answered, ElementsAre("second"));
  EXPECT_TRUE(first.isPending());
  EXPECT_TRUE(model.preloaderVisible);

  backend.release(CLICK);
  EXPECT_THAT(answered, ElementsAre("second", "first"));
  EXPECT_FALSE(model.preloaderVisible);
  EXPECT_FALSE(bus.hasEventListener(E::UPDATE_CLICK_COUNT_RESULT));
}

TEST_F(PendingRequestTest, OnlyTheLatestCountsAndTheOverlayNeverBlinks) {
  PendingRequest request;
  send(request, "old");
  send(request, "new");
  // The replaced request's answer arrives while the new one is waiting, and must be dropped rather
  // than taken for the new one's.
  host.http.pending().front()->release();
  EXPECT_THAT(answered, IsEmpty());
  backend.release(CLICK);
  EXPECT_THAT(answered, ElementsAre("new"));
  // The new request takes its hold before the old one is let go, so the count runs 1, 2, 1, 0 and
  // does not touch 0 in between.
  EXPECT_THAT(heard, ElementsAre("SHOW_PRELOADER", "SHOW_PRELOADER", "HIDE_PRELOADER", "HIDE_PRELOADER"));
}

TEST_F(PendingRequestTest, CancellingOrDestroyingLetsGoOfAnswerAndOverlay) {
  PendingRequest cancelled;
  send(cancelled, "cancelled");
  // The temporary request is destroyed at the end of this statement, with its reply still held.
  send(*std::make_unique<PendingRequest>(), "destroyed");
  cancelled.cancel();
  EXPECT_FALSE(model.preloaderVisible);
  backend.release(CLICK);
  EXPECT_THAT(answered, IsEmpty());
  EXPECT_EQ(heard.size(), 4u);
}

// The reset has already dropped this request's hold. Were it to hide the overlay again when
// answered, it would take away the hold of `other`.
TEST_F(PendingRequestTest, AfterAResetItLeavesTheOverlayOfOthersAlone) {
  PendingRequest request;
  send(request, "before the reset");
  bus.raise(E::RESET_PRELOADER);
  const auto other = holdPreloader();
  backend.release(CLICK);
  EXPECT_EQ(answered.size(), 1u);
  EXPECT_TRUE(model.preloaderVisible);
}

TEST_F(PendingRequestTest, AHandlerMaySendAgainOrDestroyItsRequest) {
  auto request = std::make_unique<PendingRequest>();
  request->sendBusy(E::GET_HELP, [&](const RequestResult&) {
    request->sendBusy(E::GET_HELP, [&](const RequestResult& result) {
      // Destroys the request from inside its own handler. The handler and `result` must outlive
      // it, as the next line still reads both.
      request.reset();
      answered.push_back(result.data.text());
    });
  });
  host.settle();
  EXPECT_THAT(answered, ElementsAre(model.helpString.get()));
  EXPECT_FALSE(model.preloaderVisible);
}

}  // namespace
}  // namespace qv::test
