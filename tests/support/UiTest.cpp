#include "support/UiTest.h"

#include "client/Assets.h"

namespace qv::test {

UiTest::UiTest(HostKind kind) {
  Scope::emplace<Platform>(host.platform(kind));
  stage().setPictureSource([](std::string_view name) { return findAsset("pictures/" + std::string(name) + ".svg"); });
  EXPECT_TRUE(stage().addStyles(findAsset("styles/blue_style.json")));
}

UiTest::~UiTest() {
  stage().clear();
}

}  // namespace qv::test
