/*
 * Checks how pictures are decoded, how they are painted and how surfaces are composed, by reading
 * back sizes and pixels. Picture files are built in memory by two helpers, one for SVG text and
 * one for bitmaps. The painting test draws on an image of its own, while the scene tests build
 * surfaces in a test host and ask it for the colour at a point.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include "hosts/native/Conversions.h"
#include "hosts/native/Painting.h"
#include "hosts/native/Pictures.h"
#include "support/Printers.h"
#include "support/TestHost.h"

namespace qv::native {
namespace {

Bytes svg(const std::string& content, const std::string& prolog = "", const std::string& size = "12") {
  return toBytes(prolog + "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='" +
                 size + "' height='" + size + "'>" + content + "</svg>");
}

Bytes bitmap(const char* format, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::red);
  QBuffer file;
  image.save(&file, format);
  return fromQt(file.data());
}

TEST(PicturesTest, TellsTheSizeOfWhatItAccepts) {
  // One level of reuse by reference is accepted, unlike the nested and circular ones in the next
  // test.
  const Bytes reusing = svg("<rect id='a' width='1' height='1'/><use xlink:href='#a'/>", "<?xml version='1.0'?>");
  for (const Bytes& bytes : {reusing, bitmap("png", {12, 12}), bitmap("jpeg", {12, 12})}) {
    const auto picture = decodePicture(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, (Size{12, 12}));
  }
}

TEST(PicturesTest, RefusesOtherFormatsAndWhatIsUnsafe) {
  std::string deep;
  // Each round wraps the previous text once more, which gives 100 groups inside each other.
  for (int i = 0; i < 100; ++i) deep = "<g>" + deep + "</g>";
  // The cut-off file holds just the first 6 of the 8 signature bytes of a PNG. The huge bitmap has
  // only 5,000 pixels, so it is refused for its width and not for its area. The huge drawing is
  // tiny as a file and large only in the size it declares.
  const std::pair<const char*, Bytes> cases[] = {
      {"nothing", {}},
      {"a page", toBytes("<html/>")},
      {"another format", bitmap("bmp", {12, 12})},
      {"a cut-off file", toBytes("\x89PNG\r\n")},
      {"a huge bitmap", bitmap("png", {5000, 1})},
      {"a huge drawing", svg("", "", "100000")},
      {"a local picture", svg("<image width='9' height='9' xlink:href='/etc/logo.png'/>")},
      {"a local style sheet", svg("", "<?xml-stylesheet type='text/css' href='/etc/passwd'?>")},
      {"entities", svg("<text>&a;</text>", "<!DOCTYPE svg [<!ENTITY a 'aaaa'>]>")},
      {"copies of copies", svg("<g id='a'/><g id='b'><use xlink:href='#a'/></g><use xlink:href='#b'/>")},
      {"a copy of itself", svg("<use xml:id='a' xlink:href='#a'/>")},
      {"deep nesting", svg(deep)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(decodePicture(bytes)) << what;
}

TEST(PaintingTest, NineSlicesKeepTheirMarginsAndLeaveNoSeamAtAnyScale) {
  // The drawing has a blue border 2 units wide around red, and the margins of 4 below cut through
  // the red. Any gap or blending at a cut therefore shows up as a pixel that is not pure red.
  const auto frame = decodePicture(
      svg("<rect width='12' height='12' fill='blue'/><rect x='2' y='2' width='8' height='8' fill='red'/>"));
  for (double scale : {1.0, 1.25, 1.5, 2.0, 2.7}) {
    QImage image(300, 300, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The frame covers 3 to 94 across and 3 to 60 down, so the cuts lie at 7 and 90 across and at
    // 7 and 56 down.
    paintDrawing(painter, {PictureShape{{3, 3, 91, 57}, frame, {4, 4, 4, 4}}});
    painter.end();

    SCOPED_TRACE(scale);
    // The edge must fall on a whole pixel. At scale 1.25 it lies at 3.75, so pixel 4 has to be
    // pure blue and pixel 3 fully transparent.
    EXPECT_EQ(image.pixelColor(qRound(3 * scale), qRound(30 * scale)), Qt::blue);
    EXPECT_EQ(image.pixelColor(qRound(3 * scale) - 1, qRound(30 * scale)).alpha(), 0);
    // The diagonal starts at 6, just inside the blue border, and runs to 57, so it crosses the
    // cuts at 7 and 56.
    for (int i = qRound(6 * scale); i < 57 * scale; ++i) ASSERT_EQ(image.pixelColor(i, i), Qt::red) << i;
    // This row lies in the middle band at each of the scales and crosses the cuts at 7 and 90.
    for (int x = qRound(6 * scale); x < 91 * scale; ++x) ASSERT_EQ(image.pixelColor(x, 25), Qt::red) << x;
  }
}

class SceneTest : public testing::Test {
protected:
  // The caller owns the surface and has to keep it, as the parent only gets a reference to it.
  std::unique_ptr<Surface> square(Surface& parent, Rgb color, double side = 40) {
    auto surface = host.scene().makeSurface();
    surface->setBounds({0, 0, side, side});
    surface->setDrawing({RectShape{.rect = {0, 0, side, side}, .fill = Color{color}}});
    parent.insertChild(*surface, nullptr);
    return surface;
  }

  test::TestHost host;
};

TEST_F(SceneTest, OpacityFadesASurfaceAndItsChildrenAsOne) {
  const auto parent = square(host.scene().root(), 0xFF0000);
  const auto child = square(*parent, 0x0000FF);
  parent->setOpacity(0.5);
  // The whole colour is compared, so any red would exceed the tolerance by far. Fading the two
  // squares one by one would give 0x400080, with red at a quarter.
  EXPECT_NEAR(host.colorAt({5, 5}), 0x80, 1) << "no red shows through the blue";
  child->setVisible(false);
  // The shift leaves the red channel, which now shows because the blue child is gone.
  EXPECT_NEAR(host.colorAt({5, 5}) >> 16, 0x80, 1) << "the layer follows its content";
}

TEST_F(SceneTest, ChildrenAreClippedOnRequestAndOutliveTheirParent) {
  auto parent = square(host.scene().root(), 0xFF0000);
  const auto child = square(*parent, 0x0000FF, 80);
  // The child is 80 wide in a parent of 40, so this point lies in the child but outside the
  // parent.
  EXPECT_EQ(host.colorAt({60, 60}), 0x0000FFu);
  parent->setClipped(true);
  EXPECT_EQ(host.colorAt({60, 60}), 0u);

  parent.reset();
  // Without its parent the child is no longer shown, though the test still owns it and can insert
  // it elsewhere.
  EXPECT_EQ(host.colorAt({5, 5}), 0u);
  host.scene().root().insertChild(*child, nullptr);
  EXPECT_EQ(host.colorAt({60, 60}), 0x0000FFu);
}

TEST_F(SceneTest, TextTakesTheRoomOfTheFontsDesignAndOfTheSharedLineRules) {
  // Widths are rounded up to whole pixels. The figures fit a font of 11 pixels, where a digit
  // takes 6.116: ten digits need 61.16 and measure 62. Within a width of 40, six digits (36.7) fit
  // and a seventh does not, so a long word is broken after six and measures 37, while two words of
  // five break at the space and measure 31.
  const struct {
    const char* markup;
    std::optional<double> width;
    Size size;
  } cases[] = {
      {"", std::nullopt, {0, 14}},
      {"0000000000", std::nullopt, {62, 14}},  // A digit is 0.556 em; hinting would make it 6 pixels.
      {"00000 00000", 40, {31, 28}},
      {"0000000000", 40, {37, 28}},
      {"0<br>00", std::nullopt, {13, 28}},
      {"<p>0</p><p>0</p>", std::nullopt, {7, 34}},
      {"<ul><li>0</li><li>0</li></ul>", std::nullopt, {21, 31}},
      {"0<font size='20'>0</font>", std::nullopt, {18, 24}},
  };
  // One text object serves all the cases, so a measurement kept from earlier content would be
  // noticed.
  const auto text = host.scene().makeText();
  for (const auto& [markup, width, size] : cases) {
    text->setContent({.text = RichText::parse(markup), .flow = TextContent::Flow::Wrap});
    EXPECT_EQ(text->measure(width), size) << markup;
  }
}

}  // namespace
}  // namespace qv::native
