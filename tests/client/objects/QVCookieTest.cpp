/*
 * Checks that settings are written, read back and cleared alike whether they live in a local store
 * or in the web page's cookies. A `ClientRun` sets up the platform for one run, and ending it and
 * starting another on the same `TestHost` plays a restart. Whatever the second run reads must
 * therefore have come from the host.
 */
#include "client/objects/QVCookie.h"

#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

/// One run of the client on `host`.
struct ClientRun : Scope {
  ClientRun(TestHost& host, HostKind kind) { Scope::emplace<Platform>(host.platform(kind)); }
};

TEST(QVCookieTest, SettingsSurviveARestartInEveryHost) {
  for (const auto kind : {HostKind::Desktop, HostKind::Web}) {
    TestHost host;
    host.page.keepSettingsInCookies();
    {
      const ClientRun run(host, kind);
      // The value itself ends in equals signs, which must survive the page's name=value format.
      QVCookie::setValueToCookie(QVCookie::AUTO_LOGIN_VALUE, "a2V5==");
      QVCookie::setValueToCookie("qv_sw", true);
      QVCookie::setCookie("Trip", "Elite", "No");
    }
    const ClientRun run(host, kind);
    const auto expected =
        json("{'qv_auto_login_value': 'a2V5==', 'qv_byTotal': 'Trip', 'qv_byAwards': 'Elite', 'qv_awardGoal': 'No'}");
    // The page keeps text, so a boolean comes back from the web host as "true", while the desktop
    // store keeps its type.
    expected.set("qv_sw", kind == HostKind::Web ? Value("true") : Value(true));
    EXPECT_TRUE(deeplyEqual(QVCookie::getCookie(), expected));
    EXPECT_TRUE(QVCookie::getValueFromCookie("qv_fx_pa").isNone());
  }
}

TEST(QVCookieTest, TheLocalStoreForgetsKeys) {
  TestHost host;
  const ClientRun run(host, HostKind::Mobile);
  QVCookie::setCookie("Trip", "Elite", "No");
  // Setting null removes the key, which leaves two of the three that `setCookie` wrote.
  QVCookie::setValueToCookie(QVCookie::BY_TOTAL, nullptr);
  EXPECT_EQ(QVCookie::getCookie().size(), 2u);
  QVCookie::clearCookie();
  EXPECT_EQ(QVCookie::getCookie().size(), 0u);
}

TEST(QVCookieTest, SpeaksThePagesFormat) {
  TestHost host;
  const ClientRun run(host, HostKind::Web);
  EXPECT_EQ(QVCookie::getCookie().size(), 0u);

  // Entries are split at their first equals sign, and a later entry replaces an earlier one of the
  // same name, so "a" reads as "b=c". An entry without a sign has no value, but clearing still
  // covers its name.
  host.page.returns("getSettings", "a=1; bare; a=b=c");
  EXPECT_EQ(QVCookie::getValueFromCookie("a").text(), "b=c");
  EXPECT_TRUE(QVCookie::getValueFromCookie("bare").isNone());
  QVCookie::clearCookie();
  EXPECT_THAT(host.page.callsOf("setSettings"), ElementsAre(List{"a", "", 1}, List{"bare", "", 1}));

  // With no page to talk to, writing is silently ignored and reading finds nothing.
  Platform::current().page = nullptr;
  QVCookie::setValueToCookie("a", "2");
  EXPECT_TRUE(QVCookie::getValueFromCookie("a").isNone());
}

}  // namespace
}  // namespace qv::test
