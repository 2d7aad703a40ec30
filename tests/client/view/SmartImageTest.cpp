/*
 * Drives image controls against a scripted web server and follows a picture from its path through
 * the initial delay, the download and the shared cache to the request to save that cache. The
 * server names each picture's width after its address, so a control's width tells which download
 * it shows, and the log of downloads tells what the cache spared.
 */
#include "client/view/custcomps/SmartImage.h"

#include "KitTest.h"
#include "amf/Amf3.h"
#include "client/view/custcomps/ImagesCache.h"
#include "client/view/mainview/ViewHelper.h"

namespace qv {
namespace {

using Texts = std::vector<std::string>;

/// The picture at "/7" is 7 pixels wide; "/missing" is not there.
class SmartImageTest : public test::KitTest {
protected:
  SmartImageTest() {
    host.http.handler = [this](const HttpRequest& request) {
      // The log entry is copied, so the name stays valid when later requests make the vector grow.
      const auto name = downloads.emplace_back(request.url.substr(request.url.rfind('/') + 1));
      const auto svg = "<svg xmlns='http://www.w3.org/2000/svg' height='5' width='" + name + "'/>";
      return test::ScriptedHttp::ok(toBytes(svg), name == "missing" ? 404 : 200);
    };
  }

  SmartImage& image() { return show<SmartImage>({.width = 25, .height = 19}); }
  static double shownBy(SmartImage& control) {
    return control.picture() == ViewHelper::BrokenImage() ? BROKEN : control.picture()->size.width;
  }

  // No picture has a negative width, so this value cannot be mistaken for a loaded one.
  static constexpr double BROKEN = -1;
  Texts downloads;
};

TEST_F(SmartImageTest, OnlyTheFirstDownloadWaitsAndTheCacheServesAll) {
  auto& logo = image();
  logo.setPath("/1");
  user.wait(600);
  // A new path restarts the wait: "/2" is still not loaded 1,590 ms after the first path was set,
  // and "/1" is never requested.
  logo.setPath("/2");
  user.wait(990);
  EXPECT_EQ(shownBy(logo), BROKEN);
  EXPECT_EQ(downloads, Texts{});
  user.wait(50);
  EXPECT_EQ(shownBy(logo), 2);

  logo.setPath("/3");
  EXPECT_EQ(shownBy(logo), BROKEN) << "never the last row's logo";
  user.wait(50);
  EXPECT_EQ(shownBy(logo), 3);

  auto& other = image();
  other.setPath("/2");
  EXPECT_EQ(shownBy(other), 2);
  // A picture from the cache brings the initial delay back, so "/4" is not yet requested after 500
  // ms.
  logo.setPath("/2");
  logo.setPath("/4");
  user.wait(500);
  EXPECT_EQ(downloads, (Texts{"2", "3"})) << "the cache made it wait again";
}

// Three ways to end a pending load are a picture set directly, an empty path and removal from the
// stage. The 3,000 ms are well past the delay, so a load that had survived would show up in the
// log.
TEST_F(SmartImageTest, WhateverIsSetEndsAPendingLoad) {
  const auto star = stage().styleSheet().picture("Star1");
  auto& replaced = image();
  auto& emptied = image();
  auto& removed = image();
  for (auto* control : {&replaced, &emptied, &removed}) control->setPath("/1");
  replaced.setSource(star);
  emptied.setPath("");
  root().removeChild(removed);
  user.wait(3000);
  EXPECT_EQ(replaced.picture(), star);
  EXPECT_EQ(shownBy(emptied), BROKEN);
  EXPECT_EQ(downloads, Texts{});
}

TEST_F(SmartImageTest, RequestsToSaveAreGatheredAndComeOnlyFromThoseWhoAsk) {
  std::vector<std::size_t> saved;
  const auto listener = topLevelEventTarget().addEventListener(
      ImagesCache::UPDATE, [&](QuorvaneEvent& event) { saved.push_back(event.data().size()); });
  const auto load = [&](const char* path, bool asks) {
    auto& logo = image();
    logo.dispatchUpdateCacheNotificationEvent = asks;
    logo.setPath(path);
    user.wait(1100);
    return shownBy(logo);
  };

  load("/1", false);
  EXPECT_EQ(load("/missing", true), BROKEN);
  // Long enough for a save to have been announced if the control that did not ask, or the failed
  // download, had caused one.
  user.wait(20'000);
  load("/2", true);
  load("/3", true);
  user.wait(8000);
  EXPECT_TRUE(saved.empty());
  user.wait(1000);
  // One event covers both requests and carries the whole cache: "/1" is counted although its
  // control did not ask, "/missing" is not.
  EXPECT_EQ(saved, std::vector<std::size_t>{3});

  load("/4", true);
  user.wait(10'000);
  EXPECT_EQ(saved, (std::vector<std::size_t>{3, 4}));
}

TEST_F(SmartImageTest, ASavedCacheServesTheNextRunAndHealsItsDamage) {
  auto& cache = SmartImage::imagesCache();
  image().setPath("/7");
  user.wait(1100);
  // Entries are keyed by the full address, which is also what the bare paths "7" and "8" below
  // resolve to.
  cache.files().set("https://service.test/8", Value::bytes(toBytes("damaged")));
  const auto saved = amf::decodeAmf3(amf::encodeAmf3(cache.files()));
  ASSERT_TRUE(saved);

  EXPECT_FALSE(cache.restore(Value::list()));
  EXPECT_FALSE(cache.restore(Value::record({{"https://service.test/7", "no bytes"}})));
  ASSERT_TRUE(cache.restore(*saved));
  downloads.clear();
  for (const int width : {7, 8}) {
    auto& logo = image();
    logo.setPath(std::to_string(width));
    // Too short for the initial delay, so the damaged entry must be fetched again at once.
    user.wait(100);
    EXPECT_EQ(shownBy(logo), width);
  }
  EXPECT_EQ(downloads, Texts{"8"});
}

}  // namespace
}  // namespace qv
