/*
 * Sets up platform and skin, and empties the stage before scope, user and host go.
 */
#include "support/UiTest.h"

#include "client/Application.h"

namespace qv::test {

UiTest::UiTest(HostKind kind) {
  Scope::emplace<Platform>(host.platform(kind));
  installDefaultSkin();
}

UiTest::~UiTest() {
  stage().clear();
}

}  // namespace qv::test
