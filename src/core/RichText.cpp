#include "core/RichText.h"

#include <algorithm>
#include <cmath>

#include "core/Ascii.h"
#include "core/Markup.h"
#include "core/Scanner.h"
#include "core/Strings.h"
#include "core/Utf8.h"

namespace qv {
namespace {

// The markup comes from outside. These keep what a host has to lay out within reason, and no honest text meets them.
constexpr std::size_t MAX_MARKUP_BYTES = 1 << 20;
constexpr std::size_t MAX_ADDRESS_BYTES = 2048;
constexpr std::size_t MAX_OPEN_ELEMENTS = 32;
constexpr int MAX_RUNS = 10'000;
constexpr int MAX_IMAGES = 64;
constexpr int MAX_LIST_DEPTH = 6;
constexpr double MAX_FONT_SIZE = 72;
constexpr double MAX_IMAGE_SIDE = 2048;

/// What a size such as "+2" counts from.
constexpr double BASE_FONT_SIZE = 12;

constexpr std::pair<std::string_view, Rgb> NAMED_COLORS[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF}, {"gray", 0x808080}, {"grey", 0x808080},   {"red", 0xFF0000},
    {"green", 0x008000}, {"blue", 0x0000FF},  {"navy", 0x000080}, {"orange", 0xFFA500}, {"yellow", 0xFFFF00}};

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool isHeading(std::string_view name) {
  return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

bool isList(std::string_view name) {
  return name == "ul" || name == "ol";
}

bool isBlock(std::string_view name) {
  return isHeading(name) || isList(name) ||
         isOneOf(name, {"p", "li", "div", "center", "blockquote", "table", "tr", "dt", "dd", "hr"});
}

std::optional<Rgb> readColor(std::string_view text) {
  const auto lower = toLower(text);
  for (const auto& [name, rgb] : NAMED_COLORS) {
    if (name == lower) return rgb;
  }
  return parseRgb(text);
}

/// NaN for anything but a number of pixels.
double readPixels(std::string_view text) {
  if (text.ends_with("px")) text.remove_suffix(2);
  return parseNumber(text);
}

std::optional<double> readFontSize(std::string_view text) {
  const double size = readPixels(text);
  if (std::isnan(size)) return std::nullopt;
  const bool relative = text.starts_with('+') || text.starts_with('-');
  return std::clamp(relative ? BASE_FONT_SIZE + size : size, 1.0, MAX_FONT_SIZE);
}

double readImageSide(std::string_view text) {
  const double side = readPixels(text);
  return side > 0 ? std::min(side, MAX_IMAGE_SIDE) : 0;
}

std::string_view readAddress(std::string_view text) {
  return text.size() <= MAX_ADDRESS_BYTES ? text : "";
}

std::optional<TextAlign> readAlign(std::string_view text) {
  const auto name = toLower(text);
  if (name == "left") return TextAlign::Left;
  if (name == "center") return TextAlign::Center;
  if (name == "right") return TextAlign::Right;
  return std::nullopt;
}

/// What an element sets for its content. The link points into the tag that gave it.
struct Format {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<Rgb> color;
  std::optional<double> size;
  std::string_view link;

  bool operator==(const Format&) const = default;

  void apply(const Format& inner) {
    bold |= inner.bold;
    italic |= inner.italic;
    underline |= inner.underline;
    if (inner.color) color = inner.color;
    if (inner.size) size = inner.size;
    if (!inner.link.empty()) link = inner.link;
  }
};

/// Nothing for a tag that has no bearing on its content.
std::optional<Format> formatOf(const MarkupToken& tag) {
  const auto& name = tag.content;
  if (name == "b" || name == "strong") return Format{.bold = true};
  if (name == "i" || name == "em") return Format{.italic = true};
  if (name == "u") return Format{.underline = true};
  if (name == "a") return Format{.link = readAddress(tag.attribute("href"))};
  if (name == "font") {
    return Format{.color = readColor(tag.attribute("color")), .size = readFontSize(tag.attribute("size"))};
  }
  if (name == "h1") return Format{.bold = true, .size = 16};
  if (name == "h2") return Format{.bold = true, .size = 14};
  if (isBlock(name) && name != "hr") return Format{.bold = isHeading(name)};
  return std::nullopt;
}

/// Turns tokens, which must outlive it, into paragraphs of runs.
class Builder {
public:
  explicit Builder(bool keepsLineBreaks) : keepsLineBreaks_(keepsLineBreaks) {}

  RichText build(const std::vector<MarkupToken>& tokens) {
    for (const auto& token : tokens) {
      if (runCount_ >= MAX_RUNS) break;
      switch (token.kind) {
        case MarkupToken::Kind::Text: addText(token.content); break;
        case MarkupToken::Kind::Open: open(token); break;
        case MarkupToken::Kind::Close: close(token.content); break;
      }
    }
    endParagraph();
    return std::move(result_);
  }

private:
  struct Element {
    std::string_view name;
    Format format;
    std::optional<TextAlign> align;
    int itemCount = 0;  ///< Of a list.
  };

  /// White space that shows only if a word follows on the same line.
  struct Gap {
    Format format;
    int lineBreaks = 0;
  };

  void open(const MarkupToken& tag) {
    const auto& name = tag.content;
    if (name == "br") return addBreak();
    if (name == "img") return addImage(tag);
    if (name == "td" || name == "th") return addText(" ");

    Element element{name};
    if (isBlock(name)) {
      close("p");
      if (name == "li") beginItem();
      endParagraph();
      element.align = name == "center" ? TextAlign::Center : readAlign(tag.attribute("align"));
    }
    if (const auto format = formatOf(tag); format && open_.size() < MAX_OPEN_ELEMENTS) {
      element.format = *format;
      open_.push_back(element);
      refreshFormat();
    }
  }

  /// A block takes what is open inside it along; other elements may overlap.
  void close(std::string_view name) {
    const auto found = std::find_if(open_.rbegin(), open_.rend(), [&](const auto& each) { return each.name == name; });
    if (isBlock(name)) endParagraph();
    if (found == open_.rend()) return;
    if (name == "li" || isList(name)) marker_.clear();
    open_.erase(found.base() - 1, isBlock(name) ? open_.end() : found.base());
    refreshFormat();
  }

  void beginItem() {
    const auto innermost = [this](auto matches) { return std::find_if(open_.rbegin(), open_.rend(), matches); };
    const auto holder = innermost([](const Element& each) { return isList(each.name) || each.name == "li"; });
    if (holder != open_.rend() && holder->name == "li") close("li");

    const auto list = innermost([](const Element& each) { return isList(each.name); });
    marker_ = list != open_.rend() && list->name == "ol" ? std::to_string(++list->itemCount) + "." : "•";
  }

  void refreshFormat() {
    format_ = {};
    for (const auto& element : open_) format_.apply(element.format);
  }

  void addText(std::string_view text) {
    for (Scanner scanner(text); !scanner.atEnd();) {
      const auto word = scanner.takeWhile([](char c) { return c != ' ' && !isAsciiControl(c); });
      if (!word.empty()) {
        closeGap();
        append(word, format_);
      } else if (const char c = scanner.take(1).front(); isAsciiSpace(c) && lineHasContent_) {
        if (!gap_) gap_ = Gap{format_};
        if (c == '\n' && keepsLineBreaks_) ++gap_->lineBreaks;
      }
    }
  }

  void addBreak() {
    append("\n", format_);
    endLine();
  }

  void addImage(const MarkupToken& tag) {
    const auto source = readAddress(tag.attribute("src"));
    if (source.empty() || ++imageCount_ > MAX_IMAGES) return;
    closeGap();
    addRun(format_).image = RichText::Image{std::string(source), readImageSide(tag.attribute("width")),
                                            readImageSide(tag.attribute("height"))};
    runFormat_.reset();
  }

  /// Comes before each word or image.
  void closeGap() {
    if (gap_) append(gap_->lineBreaks == 0 ? " " : gap_->lineBreaks == 1 ? "\n" : "\n\n", gap_->format);
    gap_.reset();
    lineHasContent_ = true;
  }

  void append(std::string_view text, const Format& format) {
    auto& run = runFormat_ == format ? result_.paragraphs.back().runs.back() : addRun(format);
    run.text += text;
  }

  RichText::Run& addRun(const Format& format) {
    if (!inParagraph_) beginParagraph();
    ++runCount_;
    runFormat_ = format;
    auto& runs = result_.paragraphs.back().runs;
    runs.push_back(
        {"", format.bold, format.italic, format.underline, format.color, format.size, std::string(format.link)});
    return runs.back();
  }

  void beginParagraph() {
    RichText::Paragraph paragraph{.marker = std::exchange(marker_, "")};
    for (const auto& element : open_) {
      if (element.align) paragraph.align = element.align;
      if (isList(element.name)) paragraph.listDepth = std::min(paragraph.listDepth + 1, MAX_LIST_DEPTH);
    }
    if (!paragraph.marker.empty()) paragraph.listDepth = std::max(paragraph.listDepth, 1);
    result_.paragraphs.push_back(std::move(paragraph));
    inParagraph_ = true;
  }

  void endParagraph() {
    if (inParagraph_ && !lineHasContent_) dropFinalBreak(result_.paragraphs.back().runs);
    inParagraph_ = false;
    runFormat_.reset();
    endLine();
  }

  void endLine() {
    gap_.reset();
    lineHasContent_ = false;
  }

  /// A break that ends a paragraph opens no further line. A line that it leaves empty keeps its height.
  static void dropFinalBreak(std::vector<RichText::Run>& runs) {
    runs.back().text.pop_back();
    if (runs.back().text.empty() && runs.size() > 1) runs.pop_back();
    auto& last = runs.back();
    if (!last.image && (last.text.empty() || last.text.ends_with('\n'))) last.text += "\u00A0";
  }

  const bool keepsLineBreaks_;
  RichText result_;
  std::vector<Element> open_;        ///< Outermost first.
  Format format_;                    ///< Of all open elements together.
  std::optional<Format> runFormat_;  ///< Of the last run, while text may still join it.
  std::optional<Gap> gap_;
  std::string marker_;  ///< For the first paragraph of the open list item.
  bool inParagraph_ = false;
  bool lineHasContent_ = false;
  int runCount_ = 0;
  int imageCount_ = 0;
};

}  // namespace

RichText RichText::plain(std::string_view text) {
  RichText result;
  result.paragraphs.emplace_back().runs.push_back({toValidUtf8(text)});
  return result;
}

RichText RichText::parse(std::string_view markup) {
  const auto tokens = tokenizeMarkup(markup.substr(0, MAX_MARKUP_BYTES));
  // A text laid out with blocks is a document, whose line ends mean nothing; any other is a message, whose do.
  const bool hasBlocks = std::any_of(tokens.begin(), tokens.end(), [](const MarkupToken& token) {
    return token.kind != MarkupToken::Kind::Text && isBlock(token.content);
  });
  return Builder(!hasBlocks).build(tokens);
}

std::string RichText::plainText() const {
  std::string text;
  for (const auto& paragraph : paragraphs) {
    if (&paragraph != paragraphs.data()) text += '\n';
    for (const auto& run : paragraph.runs) text += run.text;
  }
  return text;
}

std::string escapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace qv
