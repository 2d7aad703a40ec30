#pragma once

#include <gmock/gmock.h>

#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/model/QuorvaneModelLocator.h"
#include "support/DemoBackend.h"
#include "support/UiTest.h"

namespace qv::test {

/// The bus, the model and the requests in front of the stand-in service, without the application's screens.
/// Pop-ups go onto the empty stage.
class ServiceTest : public UiTest {
protected:
  explicit ServiceTest(HostKind kind = HostKind::Web);

  /// Raises a request event and lets it be answered. The test fails unless exactly one result event comes.
  RequestResult ask(const RequestType& type, QuorvaneEvent::Data data = Value(nullptr));
  /// What the sign-in screen does.
  RequestResult signIn(bool remember = false);

  /// From now on the types of these events are noted in `heard`.
  void listenTo(std::initializer_list<QuorvaneEvent::Type> types);

  DemoBackend backend{host};
  QuorvaneModelLocator& model = QuorvaneModelLocator::getInstance();
  QuorvaneEventDispatcher& bus = QuorvaneEventDispatcher::getInstance();
  std::vector<std::string> heard;
  int popupsShown = 0;

private:
  std::vector<Subscription> listeners_;
};

/// A Value from JSON in which ' stands for ".
Value json(std::string_view text);

}  // namespace qv::test
