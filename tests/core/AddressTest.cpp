/*
 * Runs tables of addresses through four functions and compares each answer with the expected one:
 * completing a path with a host, judging an address by its scheme, adding a default scheme, and
 * parsing the service's address. No state passes from one test to the next. The tables mix
 * ordinary addresses with near misses that a looser check would accept.
 */
#include "core/Address.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Address, NoPathCanChangeTheHost) {
  const std::pair<const char*, const char*> cases[] = {
      {"logo.png", "https://a.example/logo.png"},
      {"//evil.example/x", "https://a.example/evil.example/x"},
      {"@evil.example", "https://a.example/@evil.example"},
      {".evil.example", "https://a.example/.evil.example"},
      {":8080", "https://a.example/:8080"},
      {"/go?to=http://b.example", "https://a.example/go?to=http://b.example"},
      {"HTTP://b.example/x", "HTTP://b.example/x"},
  };
  for (const auto& [address, completed] : cases) {
    EXPECT_EQ(completeAddress("https://a.example", address), completed);
    EXPECT_EQ(completeAddress("https://a.example/", address), completed);
  }
}

TEST(Address, OnlyHarmlessSchemesAreOpenedOrLoaded) {
  const struct {
    const char* address;
    bool open;
    bool load;
  } cases[] = {
      {"https://a.example/?SID =1", true, true},
      {"HTTP://a.example", true, true},
      {"ftp://a.example/file", true, false},
      {"mailto:help@a.example", true, false},
      {"javascript://a.example/%0Aalert(1)", false, false},
      {"file:///etc/passwd", false, false},
      {"data:text/html,https://a.example", false, false},
      {"https://a.example\n.evil.example", false, false},
      {"https:///path", false, false},
      {"//a.example", false, false},
      {"", false, false},
  };
  for (const auto& [address, open, load] : cases) {
    EXPECT_EQ(isAddressAllowed(address, AddressUse::Open), open) << address;
    EXPECT_EQ(isAddressAllowed(address, AddressUse::Load), load) << address;
  }
}

// Text that does not qualify comes back unchanged instead of as an error, as with port 99999,
// which is beyond the highest port 65535.
TEST(Address, AWebsiteWithoutASchemeIsTakenForHttp) {
  const std::pair<const char*, const char*> cases[] = {
      {"www.aurelian.example", "http://www.aurelian.example"},
      {"Halcyra-Keys.example:8080/join?via=qv#top", "http://Halcyra-Keys.example:8080/join?via=qv#top"},
      {"https://a.example", "https://a.example"},
      {"mailto:help@a.example", "mailto:help@a.example"},
      {"javascript:alert(1)", "javascript:alert(1)"},
      {"help@a.example", "help@a.example"},
      {"/offers/www.a.example", "/offers/www.a.example"},
      {"a.example:99999", "a.example:99999"},
      {"10.0.0.1", "10.0.0.1"},
      {"-a.example", "-a.example"},
      {"a..example", "a..example"},
      {"localhost", "localhost"},
      {"", ""},
  };
  for (const auto& [address, opened] : cases) EXPECT_EQ(withDefaultScheme(address), opened) << address;
}

TEST(Address, TheServiceIsReachedInTheClearOnlyOnThisMachine) {
  // Surrounding spaces and trailing slashes go, while the port and path stay.
  EXPECT_EQ(parseServiceAddress(" https://a.example:8443/api// "), "https://a.example:8443/api");
  for (const char* good : {"http://localhost", "http://demo.LocalHost:80", "http://127.0.0.2:9", "http://[::1]:80"}) {
    EXPECT_EQ(parseServiceAddress(good), good);
  }
  // The loopback test has to look at the parsed host: "localhost" at the start, before an "@" or
  // after a "#" does not make the host local.
  for (const char* bad : {"", "a.example", "https://", "ftp://localhost", "http://a.example", "http://notlocalhost",
                          "http://localhost.evil.example", "http://127.0.0.evil", "http://localhost:80@evil.example",
                          "http://evil.example\\.localhost", "http://evil.example#.localhost",
                          "https://a.example:99999", "https://a.example/?q", "http://[::1"}) {
    EXPECT_FALSE(parseServiceAddress(bad)) << bad;
  }
}

}  // namespace
}  // namespace qv
