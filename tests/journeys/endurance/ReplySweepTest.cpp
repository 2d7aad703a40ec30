// Each reply that a screen reads, failing in each way and damaged in each place.

#include <map>

#include "Errands.h"
#include "Mishaps.h"
#include "Trail.h"
#include "amf/Amf3.h"
#include "client/objects/QVCookie.h"
#include "client/view/custcomps/ButtonMultiLine.h"
#include "client/view/custcomps/ImagesCache.h"
#include "client/view/custcomps/SmartImage.h"
#include "core/Strings.h"

namespace qv::test {
namespace {

using Files = std::map<std::string, Bytes>;

/// The cache of a remembered user who has been everywhere.
const Files& goodFiles() {
  static const Files FILES = [] {
    App app;
    app.startSignedIn();
    app.user.wait(SmartImage::LOAD_DELAY + ImagesCache::CACHE_UPDATE_TIMEOUT);
    for (const char* target : {"Support", "Terms of use", "Support", "Certification"}) app.user.click(target);
    Files files;
    for (const char* name : {"sd.dat", "lps.dat", "cert.dat", "privacy.dat", "imagesCache.dat"}) {
      // value() throws on a file that was not written, so the wait and the clicks above must have
      // brought about all five.
      files[name] = app.host.files().read(name).value();
    }
    return files;
  }();
  return FILES;
}

/// What an offline start would get out of a file.
Value contentOf(const std::optional<Bytes>& file) {
  const auto stored = amf::decodeAmf3(file.value_or(Bytes{}));
  if (!stored) return {};
  const auto result = RequestResult::fromValue(*stored);
  // A stored failure yields nothing, so a file overwritten with one counts as lost; a value that
  // is no RequestResult stands as it is.
  return !result ? *stored : result->isSuccessfull ? result->data : Value();
}

/// One errand in a fresh application, with one mishap for every call of its request.
class Attempt {
public:
  Attempt(const Errand& errand, const Mishap& mishap)
      : errand_(errand), trail_(std::string("Errand ") + errand.name + ", its reply " + mishap.name) {
    for (const auto& [name, content] : files_) app_.host.files().write(name, content);
    app_.backend.service.setPartnerMessage(errand.request == START_UP ? "7" : "", "News", "<p>From our partner</p>");

    // `mishap` is held by reference and must outlive the attempt. Only the errand's own request
    // meets it; other calls go on to the service.
    app_.host.http.handler = [this, &mishap, serve = app_.host.http.handler](const HttpRequest& request) {
      if (!errand_.asks(request)) return serve(request);
      return reply.emplace(mishap.answer(request, [&] { return serve(request); }));
    };
  }

  /// False when some step could not be taken.
  bool run() {
    const HostKind kind = errand_.startOptions ? HostKind::Web : HostKind::Desktop;
    if (errand_.startOptions) app_.setStartOptions(errand_.startOptions);
    errand_.traits& Errand::SignedOut ? app_.start(kind) : app_.startSignedIn(kind);
    // The application has started with a live session. Ending it behind the client's back is what
    // makes a later call sign in again, the request that this errand is about.
    if (errand_.request == SIGN_IN_AGAIN) app_.backend.service.expireSessions();

    bool isWhole = true;
    for (const Step& step : errand_.steps) {
      expectAtRest();
      trail_.note("  " + step.name);
      // A mishap may have left an alert in the way, so a refused step gets a second try once
      // alerts are dismissed.
      if (step.take(app_.user) || (dismissAlerts(app_.user) && step.take(app_.user))) continue;
      trail_.note("    is not possible");
      isWhole = false;
    }
    expectAtRest();
    EXPECT_TRUE(!app_.user.all<ButtonMultiLine>().empty() || dismissAlerts(app_.user)) << "no menu, and no reason";
    expectGoodFiles();
    return isWhole;
  }

  std::optional<HttpResponse> reply;  ///< The last one to the errand's request.

private:
  static constexpr std::string_view START_UP = "WidgetService.startupData";
  static constexpr std::string_view SIGN_IN_AGAIN = "AuthService.autoLogin";

  void expectAtRest() {
    app_.user.settle();
    EXPECT_FALSE(looksBusy(app_));
    EXPECT_TRUE(isLaidOut());
  }

  /// The service has said, in a form that can be understood, that nobody is remembered.
  bool isUserForgotten() const {
    // Only a start-up reply counts here. With any other errand, or without a session record in the
    // envelope, the user is taken as still remembered.
    const Value session = errand_.request == START_UP && reply ? envelopeOf(*reply)["data"] : Value();
    return session.isRecord() && !SessionData{session}.grantsAutoLogin();
  }

  void expectGoodFiles() {
    const bool keepsUser = !(errand_.traits & (Errand::SignedOut | Errand::EndsSession)) && !isUserForgotten();
    // Errands with start options run on the web, where the sign-in value lives in the page's
    // cookies and not in the store.
    if (keepsUser && !errand_.startOptions) {
      EXPECT_TRUE(app_.host.store().read()[QVCookie::AUTO_LOGIN_VALUE].truthy()) << "the user is forgotten";
    }
    for (const auto& [name, content] : files_) {
      // Once the user is gone, these two may go too; the other three must survive the mishap.
      if (!keepsUser && (name == "sd.dat" || name == "lps.dat")) continue;
      const Value before = contentOf(content);
      // The client may have refreshed the content meanwhile, so only its kind is compared.
      const Value after = contentOf(app_.host.files().read(name));
      EXPECT_TRUE(after.truthy() && after.kind() == before.kind()) << name << " is lost";
    }
  }

  const Files& files_ = goodFiles();  // First: only one application can run at a time.
  const Errand& errand_;
  Trail trail_;
  App app_;
};

class ReplySweep : public testing::TestWithParam<std::size_t> {};

TEST_P(ReplySweep, LeavesTheClientStanding) {
  const Errand& errand = errands()[GetParam()];
  Value envelope;
  {
    // A run without mishap comes first: it proves that the errand still works, and it supplies the
    // envelope to damage. The block ends it before the next attempt, as only one application can
    // run at a time.
    const Mishap none{"sound", [](auto&, auto& serve) { return serve(); }};
    Attempt sound(errand, none);
    ASSERT_TRUE(sound.run()) << "the errand no longer fits the screens" << Screen().describe();
    ASSERT_TRUE(sound.reply) << "the errand never asks for " << errand.request;
    envelope = envelopeOf(*sound.reply);
  }
  for (const auto& mishaps : {failures(), damagesOf(envelope, breadth())}) {
    // Each attempt is a temporary, gone before the next begins. Its result is ignored, because a
    // mishap may rightly make steps impossible.
    for (const Mishap& mishap : mishaps) Attempt(errand, mishap).run();
    std::cout << mishaps.size() << " mishaps\n";
  }
}

// Tests are named after their errands, so those names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Each, ReplySweep, testing::Range<std::size_t>(0, errands().size()),
                         [](const auto& each) { return errands()[each.param].name; });

}  // namespace
}  // namespace qv::test
