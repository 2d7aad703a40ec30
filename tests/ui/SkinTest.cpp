#include <gtest/gtest.h>

#include "client/Assets.h"
#include "core/Json.h"
#include "support/UiTest.h"
#include "ui/Stage.h"

namespace qv::ui {
namespace {

using SkinTest = test::UiTest;

// A misspelt picture or colour is no error to the style sheet: the component just goes without.
TEST_F(SkinTest, NamesOnlyPicturesThatExistColoursThatParseAndLegibleSizes) {
  const auto skin = parseJson(findAsset("styles/blue_style.json"));
  ASSERT_TRUE(skin);
  for (const auto& [selector, properties] : skin->entries()) {
    for (const auto& [name, value] : properties.entries()) {
      SCOPED_TRACE(selector + " " + name);
      if (name == "fontSize") {
        EXPECT_GE(value.numberOr(0), 9);
      } else if (!value.isText()) {
        continue;
      } else if (name == "source" || name == "icon" || name == "backgroundImage" || name.ends_with("Skin")) {
        EXPECT_TRUE(Stage::current().styleSheet().picture(value));
      } else if (name.starts_with("color") || name.find("Color") != std::string::npos) {
        EXPECT_TRUE(toRgb(value));
      }
    }
  }
}

}  // namespace
}  // namespace qv::ui
