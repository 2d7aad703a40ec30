/*
 * Runs one parameterised test for each page of the gallery: the page must open and show some text,
 * and a screenshot named after it is taken.
 */
#include "gallery/Gallery.h"

#include "support/UiTest.h"

namespace qv::gallery {
namespace {

class GalleryTest : public test::UiTest, public testing::WithParamInterface<Page> {};

TEST_P(GalleryTest, ShowsSomething) {
  ASSERT_TRUE(showPage(GetParam().name));
  EXPECT_FALSE(user.texts().empty());
  user.screenshot("gallery-" + std::string(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryTest, testing::ValuesIn(pages().begin(), pages().end()));

}  // namespace
}  // namespace qv::gallery
