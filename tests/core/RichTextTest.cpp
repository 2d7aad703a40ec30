/*
 * Parses markup into paragraphs and runs, then compares a compact text description of the result
 * with the expected one. The two describe() functions build that description, and expectParsed()
 * applies them to a table of cases. The tests cover formats, blocks and lists, white space, text
 * that must not show, escaping and size limits.
 */
#include "core/RichText.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/Strings.h"

namespace qv {
namespace {

/// A run with a format reads "[format:text]".
std::string describe(const RichText::Run& run) {
  // The parts have a fixed order: letters, colour, size, link. Bold 16-point text "Terms" reads
  // "[b@16:Terms]".
  std::string format = std::string(run.bold ? "b" : "") + (run.italic ? "i" : "") + (run.underline ? "u" : "");
  if (run.color) format += fmt::format("#{:06x}", *run.color);
  if (run.size) format += fmt::format("@{}", *run.size);
  if (!run.link.empty()) format += ">" + run.link;
  const auto content =
      run.image ? fmt::format("({} {}x{})", run.image->source, run.image->width, run.image->height) : run.text;
  return format.empty() ? content : fmt::format("[{}:{}]", format, content);
}

/// "|" stands between paragraphs, and a ">" before one for each list around it.
std::string describe(const RichText& text) {
  std::vector<std::string> lines;
  for (const auto& paragraph : text.paragraphs) {
    auto line = std::string(paragraph.listDepth, '>') + paragraph.marker;
    if (paragraph.align) line += *paragraph.align == TextAlign::Center ? "center:" : "side:";
    for (const auto& run : paragraph.runs) line += describe(run);
    lines.push_back(line);
  }
  return join(lines, "|");
}

void expectParsed(std::initializer_list<std::pair<const char*, const char*>> cases) {
  for (const auto& [markup, expected] : cases) EXPECT_EQ(describe(RichText::parse(markup)), expected) << markup;
}

std::string repeated(std::string_view text, std::size_t times) {
  return replaceAll(std::string(times, '?'), "?", text);
}

TEST(RichText, ReadsFormats) {
  // A relative size counts from 12, so "+2" gives 14. Sizes stop at 72 and image widths at 2048,
  // and a negative height becomes 0. Closing tags may cross: "</b>" ends bold and leaves italic
  // on, and a stray "</u>" does nothing.
  expectParsed({
      {"<b>Sign in:</b> now", "[b:Sign in:] now"},
      {"<font size='10'>(<font color='#ed9332'>12</font> account)</font>", "[@10:(][#ed9332@10:12][@10: account)]"},
      {"<FONT COLOR=Red Size = \"+2\">x", "[#ff0000@14:x]"},
      {"<b>a<i>b</b>c</i>d</u>", "[b:a][bi:b][i:c]d"},
      {"<a title='a > b' href=\"/x?a=1&amp;b=2&c\"><u>go</u></a>", "[u>/x?a=1&b=2&c:go]"},
      {"a <img src=/logo.png width='40px' height=20/>b<img>", "a (/logo.png 40x20)b"},
      {"<font size=1e9 color=nonsense>x</font><img src=a width=1e999 height=-1>", "[@72:x](a 2048x0)"},
  });
}

// A second paragraph within a list item keeps its depth but gets no marker, as in ">>d". Empty
// items leave no paragraph. Cells of a table row are joined by a space, and each row is a
// paragraph.
TEST(RichText, ReadsBlocksAndLists) {
  expectParsed({
      {"<h1>Terms</h1>\n<p align=center>a<p>b</p><p> </p>c", "[b@16:Terms]|center:a|b|c"},
      {"<ul type='disc'>\n<li>a<ol><li>b<li><p>c</p>d</ol><li><b>e</ul>f", ">•a|>>1.b|>>2.c|>>d|>•[b:e]|f"},
      {"<ul><li></li></ul>a<li>b", "a|>•b"},
      {"<table><tr><td>a</td><td>b</td></tr><tr><td>c</table>", "a b|c"},
  });
}

// Line breaks in bare text survive, with at most one blank line between texts, but inside "<p>"
// they count as spaces. A line left empty by "<br>" holds a no-break space.
TEST(RichText, CollapsesWhiteSpaceButKeepsTheLinesOfAMessage) {
  expectParsed({
      {"\n  a \t <b> b </b> c\n", "a [b:b ]c"},
      {"a \r\n b\n\n\n\nc", "a\nb\n\nc"},
      {"<p>a\nb</p>", "a b"},
      {"a\n<br/>\nb", "a\nb"},
      {"a <font size='2'><br> <br></font>b", "a[@2:\n\n]b"},
      {"<p>a<br></p><br><p>b<br><br></p>", "a|\u00A0|b\n\u00A0"},
  });
}

TEST(RichText, ShowsTextAndNothingElse) {
  expectParsed({
      {"a<script>if (a</b) x</SCRIPT >b<style>p {}</style><!-- <p> -->c<blink onclick=x>d</blink>", "abcd"},
      {"a<script>never closed", "a"},
      {"1 < 2 > 0 <3 <b", "1 < 2 > 0 <3 <b"},
      {"&lt;b&gt; &amp;lt; &eacute;&yuml;&nbsp;&#8364;&#x1F6EB; AT&T &nosuch;",
       "<b> &lt; éÿ\u00A0€🛫 AT&T &nosuch;"},
      {"\xFF&#xD800;&#x110000;&#0;\x01", "\uFFFD\uFFFD\uFFFD"},
  });
}

TEST(RichText, EscapedTextMeansOnlyItself) {
  // This text holds both kinds of quotes, a tag and an entity, so it could break out of either
  // attribute or the text below if any of them were left unescaped.
  const std::string hostile = "'\"><b>&amp;</a>";
  const auto escaped = escapeMarkup(hostile);
  EXPECT_EQ(describe(RichText::parse(fmt::format("<a href='{0}'>{0}</a><img src=\"{0}\">", escaped))),
            fmt::format("[>{0}:{0}]({0} 0x0)", hostile));
  EXPECT_EQ(RichText::plain(hostile).plainText(), hostile);
}

TEST(RichText, HostileMarkupStaysSmall) {
  EXPECT_EQ(describe(RichText::parse(repeated("<ul>", 20'000) + "x")), ">>>>>>x");
  // An overlong link is dropped, but its text stays.
  EXPECT_EQ(describe(RichText::parse("<a href=" + repeated("x", 5'000) + ">y")), "y");
  EXPECT_EQ(RichText::parse(repeated("<p>x", 20'000)).paragraphs.size(), 10'000u);
  // One paragraph keeps 64 of the 500 images.
  EXPECT_EQ(RichText::parse(repeated("<img src=x>", 500)).paragraphs.at(0).runs.size(), 64u);
}

}  // namespace
}  // namespace qv
