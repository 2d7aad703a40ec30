/*
 * Checks that the client keeps working when its storage directory can't be written to, both for a
 * newcomer and for a user with data cached earlier. takeAwayWriting() makes the directory
 * read-only, also when the tests run as root, and the destructor gives the rights back.
 */
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>

#include "client/view/custcomps/ImagesCache.h"
#include "client/view/custcomps/SmartImage.h"
#include "support/AppTest.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class ReadOnlyStorage : public AppTest {
protected:
  ~ReadOnlyStorage() override {
    // The file user ID belongs to the thread and would outlast this fixture, so it is reset before
    // the directory is opened up again.
    setfsuid(geteuid());
    fs::permissions(directory_, fs::perms::owner_all);
  }

  void takeAwayWriting() {
    fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec);
    if (geteuid() == 0) {
      // No directory is read-only to root, so the files go to somebody else, who works with them from here on.
      constexpr uid_t NOBODY = 65534;
      // The owners change before setfsuid(), since afterwards the thread lacks root's right to
      // change them.
      for (const auto& file : fs::directory_iterator(directory_)) ASSERT_EQ(chown(file.path().c_str(), NOBODY, -1), 0);
      ASSERT_EQ(chown(directory_.c_str(), NOBODY, -1), 0);
      setfsuid(NOBODY);
    }
    // If this write succeeded, the tests would pass without trying anything.
    ASSERT_FALSE(host.files().write("probe", {1}));
  }

  const fs::path directory_ = host.storageDirectory();
};

TEST_F(ReadOnlyStorage, ANewcomerWorksOnlineWithoutAComplaint) {
  host.files().remove("props.json");
  // An ASSERT in a helper leaves only the helper; this wrapper ends the test too.
  ASSERT_NO_FATAL_FAILURE(takeAwayWriting());
  start();
  user.click(MessageStore::WS_DONT_SHOW);
  user.click(MessageStore::WS_CONTINUE);
  signIn(true);
  // Long enough for images to load and for the cache to attempt its write.
  user.wait(SmartImage::LOAD_DELAY + ImagesCache::CACHE_UPDATE_TIMEOUT);

  backend.service.expireSessions();
  user.click("Aurelian Laurels");
  user.click("Update");
  EXPECT_TRUE(user.sees("52,790")) << "the user is remembered for as long as the client runs";
  user.click("Support");
  user.click(MessageStore::HV_TERMS_OF_USE);
  EXPECT_TRUE(user.sees("In this demonstration"));
  user.click("Sign Out");
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
  EXPECT_TRUE(fs::is_empty(directory_));
}

TEST_F(ReadOnlyStorage, WhatWasCachedEarlierStillServesOffline) {
  startSignedIn();
  ASSERT_NO_FATAL_FAILURE(takeAwayWriting());
  start();
  user.click("Aurelian Laurels");
  user.click("Update");
  user.click("Totals");
  EXPECT_TRUE(user.sees("52,790"));

  host.http.offline = true;
  start();
  // The update to 52,790 couldn't be stored, so offline the older cached total returns.
  EXPECT_TRUE(user.sees("52,340"));
  user.click("Sign Out");
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
}

}  // namespace
}  // namespace qv::test
