/*
 * Checks the helper functions that the views share for addresses, number and unit texts, picture
 * sizes and picture loading. Most are pure functions checked against tables of input and expected
 * output; loading runs against a scripted web server, whose record shows which addresses were
 * requested at all.
 */
#include "client/view/mainview/ViewHelper.h"

#include <cmath>

#include "support/UiTest.h"

namespace qv::ViewHelper {
namespace {

using ViewHelperTest = test::UiTest;
using Cases = std::initializer_list<std::pair<const char*, const char*>>;

// A path is joined to the service's address with exactly one slash. Without it "@evil.example/a"
// would turn the service's name into user info, and ".evil.example" would extend the host name.
// Only a scheme at the start makes an address absolute, so the one inside the query stays part of
// the path.
TEST_F(ViewHelperTest, NoPathLeadsAwayFromTheService) {
  for (const auto& [path, address] : Cases{
           {"/images/a.png", "https://service.test/images/a.png"},
           {"images/a.png", "https://service.test/images/a.png"},
           {"@evil.example/a", "https://service.test/@evil.example/a"},
           {".evil.example", "https://service.test/.evil.example"},
           {"//evil.example", "https://service.test/evil.example"},
           {"/go?to=http://other.example", "https://service.test/go?to=http://other.example"},
           {"https://cdn.example/a.png", "https://cdn.example/a.png"},
           {"", ""},
       }) {
    EXPECT_EQ(urlFormat(path), address);
  }
}

// The digits after the point are not grouped, and a minus sign does not count as a digit: "-123"
// gets no comma. Kinds are matched by case, so "EQP" falls back to "mi".
TEST_F(ViewHelperTest, GroupsDigitsAndNamesUnits) {
  for (const auto& [text, grouped] :
       Cases{{"1234567.8912", "1,234,567.8912"}, {"1000", "1,000"}, {"-123", "-123"}, {"-1234", "-1,234"}, {"", ""}}) {
    EXPECT_EQ(formatString(text), grouped);
  }
  EXPECT_EQ(formatString("12345", " "), "12 345");

  for (const auto& [kind, unit] :
       Cases{{"eqm", "mi"}, {"eqp", "pts"}, {"eqs", "seg"}, {"eqn", "ngt"}, {"eqst", "st"}, {"EQP", "mi"}}) {
    EXPECT_EQ(getUnitEliteFromType(kind), unit);
  }
  EXPECT_EQ(getUnitExtFromType(" points "), "points");
  EXPECT_EQ(getUnitFromType(" points "), "mi");
}

// The arguments are the picture's width, the box's width, the picture's height and the box's
// height. A picture of 100 by 80 in a box of 50 by 60 shrinks by min(0.5, 0.75) to 50 by 40. The
// last argument, when false, keeps a smaller picture at its own size. A side that is zero,
// negative or not finite gives an empty size.
TEST_F(ViewHelperTest, FitsPicturesIntoTheirBox) {
  EXPECT_EQ(sizeImage(100, 50, 80, 60), (Size{50, 40}));
  EXPECT_EQ(sizeImage(20, 50, 40, 60), (Size{30, 60}));
  EXPECT_EQ(sizeImage(20, 50, 40, 60, false), (Size{20, 40}));
  for (const double side : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    EXPECT_EQ(sizeImage(side, 50, 40, 60), Size{});
    EXPECT_EQ(sizeImage(20, 50, side, 60), Size{});
  }
}

TEST_F(ViewHelperTest, LoadsPicturesFromTheWebOnly) {
  host.http.handler = [](const HttpRequest& request) {
    const auto svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5"/>)";
    return test::ScriptedHttp::ok(toBytes(request.url.ends_with(".svg") ? svg : "no picture"));
  };
  for (const auto& [url, expected] : Cases{{"https://cdn.example/a.svg", "loaded"},
                                           {"https://cdn.example/a.txt", "failed"},
                                           {"file:///etc/a.svg", "failed"},
                                           {"ftp://cdn.example/a.svg", "failed"}}) {
    std::string outcome;
    const auto load = loadImage(
        url, [&](PictureRef) { outcome = "loaded"; }, [&] { outcome = "failed"; });
    user.settle();
    EXPECT_EQ(outcome, expected) << url;
  }
  // Both https addresses were requested, and the text file failed on its content; the file and ftp
  // addresses failed without a request.
  EXPECT_EQ(host.http.exchanges().size(), 2u);
}

}  // namespace
}  // namespace qv::ViewHelper
