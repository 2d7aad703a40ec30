#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/AppTest.h"

namespace qv::test {

/// One thing that a user does. After a bad reply it may be impossible, and then `take` answers false.
struct Step {
  std::string name;
  std::function<bool(User&)> take;
};

/// What a user does to have one reply asked for, and then to see all that is made of it.
struct Errand {
  enum Trait : unsigned {
    SignedOut = 1,    ///< It starts without a remembered user.
    EndsSession = 2,  ///< The user's cache files may rightly go.
  };

  const char* name;
  const char* request;  ///< A remote method, or a piece of an address.
  std::vector<Step> steps;
  unsigned traits = 0;
  const char* startOptions = nullptr;  ///< Of the web page; without them the errand is run on the desktop.

  bool asks(const HttpRequest& sent) const;
};

/// One for each reply that a screen reads.
const std::vector<Errand>& errands();

/// Presses the first button of each alert, and so stays online. False when there was none.
bool dismissAlerts(User& user);

/// The overlay or the cursor says that the client is busy.
bool looksBusy(App& app);

/// Nothing showing has a place or a size that is no finite number.
testing::AssertionResult isLaidOut();

}  // namespace qv::test
