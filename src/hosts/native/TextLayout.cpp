/*
 * Lays out rich text with one Qt layout per paragraph, and keeps its own list of lines with their
 * tops and baselines. Runs are first joined into the paragraph's text, with a span for each run
 * and a placeholder character for each picture. Then the lines are broken and stacked, which
 * yields the size. Lines are stored without their alignment, so painting and link lookup both work
 * it out from the width they are given, which must be the same for links to match what is seen.
 */
#include "hosts/native/TextLayout.h"

#include <QFontMetricsF>
#include <QPainter>

#include "hosts/native/Conversions.h"
#include "hosts/native/Painting.h"

namespace qv::native {
namespace {

constexpr double UNBOUNDED = 1e6;
constexpr double MARKER_GAP = 4;
constexpr QChar ELLIPSIS(0x2026);
constexpr QChar PICTURE_PLACE(u'\u2014');  // Drawn in no colour. A line may break on either side of it.

// Of the font's size.
constexpr double ASCENT = 0.905;
constexpr double DESCENT = 0.212;

double indentOf(const RichText::Paragraph& paragraph) {
  return paragraph.listDepth * TextFormat::LIST_INDENT;
}

// A run can add bold, italic or underline but not take them away. Its own colour wins over the
// link colour.
TextFormat formatOf(const RichText::Run& run, TextFormat format) {
  const bool isLink = !run.link.empty();
  format.size = run.size.value_or(format.size);
  format.color = run.color.value_or(isLink ? format.linkColor : format.color);
  format.bold |= run.bold;
  format.italic |= run.italic;
  format.underline |= run.underline || isLink;
  return format;
}

/// A side that is not given follows the picture's proportions, and so does a picture that is wider than `room`.
Size sizeOf(const RichText::Image& image, Size own, double room) {
  // A picture of 200 by 100 with only a height of 50 given gets a width of 100. In a room of 80 it
  // shrinks by 0.8 to 80 by 40.
  const double ratio = own.width / own.height;
  const double width = image.width > 0 ? image.width : image.height > 0 ? image.height * ratio : own.width;
  const double height = image.height > 0 ? image.height : width / ratio;
  const double shrink = std::min(1.0, room / width);
  return {width * shrink, std::min(height * shrink, UNBOUNDED)};
}

std::unique_ptr<QTextLayout> makeLayout(const TextFormat& format, bool wraps) {
  // Qt always sets the lines from the left, since leftOf() does the aligning.
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setTextDirection(Qt::LeftToRight);
  option.setUseDesignMetrics(true);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Makes the natural width of an unwrapped line count the spaces at its end.
  if (!wraps) option.setFlags(QTextOption::IncludeTrailingSpaces);

  auto layout = std::make_unique<QTextLayout>(QString(), fontOf(format));
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  return layout;
}

// Lays the text out once, unbroken, to measure it, and shortens it only if it is too wide. The
// formats must be set already, as they affect the widths.
void cutOff(QTextLayout& layout, double width) {
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(UNBOUNDED);
  layout.endLayout();
  if (line.naturalTextWidth() <= width) return;

  const double room = width - QFontMetricsF(layout.font()).horizontalAdvance(ELLIPSIS);
  // The cursor is the index of the character under that point, so a character that crosses the
  // edge is dropped. With a width of 100 and an ellipsis of 12, the text is cut at 88.
  layout.setText(layout.text().left(line.xToCursor(room, QTextLine::CursorOnCharacter)) + ELLIPSIS);
}

}  // namespace

QFont fontOf(const TextFormat& format) {
  QFont font(QStringList{"Liberation Sans", "Arial"});
  // Qt needs a whole pixel size above zero: 12.6 becomes 13, and 0.3 becomes 1.
  font.setPixelSize(static_cast<int>(std::clamp(std::round(format.size), 1.0, 500.0)));
  font.setBold(format.bold);
  font.setItalic(format.italic);
  font.setUnderline(format.underline);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

// Paragraphs and spans point into `content`, so the caller must keep it alive and unchanged for as
// long as the layout. Without a width nothing wraps, and the result is the natural size.
TextLayout::TextLayout(const TextContent& content, std::optional<double> width) : content_(content) {
  const bool oneLine = content.flow == TextContent::Flow::Ellipsis;
  const bool wraps = width && !oneLine;
  const auto roomIn = [&](const RichText::Paragraph& source) {
    // An indent wider than the box would leave negative room, so at least 1 remains.
    return wraps ? std::optional(std::clamp(*width - indentOf(source), 1.0, UNBOUNDED)) : std::nullopt;
  };

  for (const auto& source : content.text.paragraphs) {
    // In a single line the later paragraphs join the first, whose alignment, indent and marker
    // then hold for all.
    if (oneLine && !paragraphs_.empty()) {
      paragraphs_[0].text += u' ';
    } else {
      paragraphs_.push_back({&source, makeLayout(content.format, wraps)});
    }
    for (const auto& run : source.runs) append(paragraphs_.back(), run, roomIn(source));
  }
  // Empty text still takes up the height of one line.
  if (paragraphs_.empty()) size_.height = content.format.lineHeight(content.format.size);

  const RichText::Paragraph* previous = nullptr;
  for (auto& paragraph : paragraphs_) {
    const bool withinList = previous && previous->listDepth > 0 && paragraph.source->listDepth > 0;
    if (previous) size_.height += TextFormat::PARAGRAPH_GAP / (withinList ? 2 : 1);
    paragraph.layout->setText(paragraph.text);
    paragraph.layout->setFormats(paragraph.formats);
    // Comes before the lines are broken, because setting a new text discards the lines of the
    // layout.
    if (oneLine && width) cutOff(*paragraph.layout, *width);
    breakLines(paragraph, roomIn(*paragraph.source));
    previous = paragraph.source;
  }
  // Rounding up, from 80.2 to 81 for instance, lets a box of the measured size hold the text
  // without a new break.
  size_ = {std::ceil(size_.width), std::ceil(size_.height)};
}

void TextLayout::append(Paragraph& paragraph, const RichText::Run& run, std::optional<double> room) const {
  const TextFormat format = formatOf(run, content_.format);
  Span span{.run = &run, .start = static_cast<int>(paragraph.text.size())};
  QFont font = fontOf(format);
  QColor color = toQt(Color{format.color});
  QString text;

  if (run.image) {
    const auto found = content_.pictures.find(run.image->source);
    // A picture that is not available leaves neither text nor a gap.
    if (found == content_.pictures.end() || !found->second) return;
    span.picture = found->second;
    span.pictureSize = sizeOf(*run.image, span.picture->size, room.value_or(UNBOUNDED));
    // The spacing widens one character to the room that the picture needs.
    text = PICTURE_PLACE;
    color = Qt::transparent;
    // A picture 40 wide on a dash of 16 gets a spacing of 24. The dash is measured before the
    // spacing is applied to the font.
    font.setLetterSpacing(QFont::AbsoluteSpacing,
                          span.pictureSize.width - QFontMetricsF(font).horizontalAdvance(PICTURE_PLACE));
  } else {
    const bool oneLine = content_.flow == TextContent::Flow::Ellipsis;
    text = toQt(run.text).remove(u'\r').replace(u'\t', u' ');
    // The separator makes Qt break the line while the text stays one paragraph.
    text.replace(u'\n', oneLine ? QChar::Space : QChar::LineSeparator);
  }

  span.length = static_cast<int>(text.size());
  paragraph.text += text;
  // Recorded even for plain runs, because line heights and links are found through the spans.
  paragraph.spans.push_back(span);

  // Most text is one plain run, which the layout's own font and the painter's pen serve.
  if (format == content_.format && !run.image) return;
  QTextCharFormat look;
  look.setFont(font);
  look.setForeground(color);
  paragraph.formats.append({span.start, span.length, look});
}

void TextLayout::breakLines(Paragraph& paragraph, std::optional<double> room) {
  QTextLayout& layout = *paragraph.layout;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(room.value_or(UNBOUNDED));
    // A break at the very end closes its line and opens no other.
    if (line.textLength() > 0 || line.lineNumber() == 0) addLine(paragraph, line);
  }
  layout.endLayout();
}

void TextLayout::addLine(const Paragraph& paragraph, const QTextLine& glyphs) {
  double fontSize = 0;
  double pictureHeight = 0;
  for (const Span& span : paragraph.spans) {
    // Skips spans that do not touch the line. Ends are exclusive: a span over 0 to 5 is not part
    // of a line that starts at 5.
    if (span.start + span.length <= glyphs.textStart() || span.start >= glyphs.textStart() + glyphs.textLength()) {
      continue;
    }
    fontSize = std::max(fontSize, span.run->size.value_or(content_.format.size));
    pictureHeight = std::max(pictureHeight, span.pictureSize.height);
  }
  if (fontSize == 0) fontSize = content_.format.size;

  const double height = std::max(content_.format.lineHeight(fontSize), std::ceil(pictureHeight));
  const double ascent = std::round(fontSize * ASCENT);
  // Centres ascent and descent in the line. For a font size of 16 and a height of 20 they are 14
  // and 3, so the baseline lies at 1 + 14 = 15.
  const double baseline = std::floor((height - ascent - std::round(fontSize * DESCENT)) / 2) + ascent;
  // Found from the address, so the paragraph must be an element of `paragraphs_`.
  const auto index = static_cast<std::size_t>(&paragraph - paragraphs_.data());
  lines_.push_back({index, glyphs, size_.height, height, size_.height + baseline});
  // The height so far is the top of the next line, so it grows only after this line is stored.
  size_ = {std::max(size_.width, indentOf(*paragraph.source) + glyphs.naturalTextWidth()), size_.height + height};
}

double TextLayout::leftOf(const Line& line, double width) const {
  const RichText::Paragraph& source = *paragraphs_[line.paragraph].source;
  // With a width of 200, an indent of 20 and 100 of text, 80 are spare: centred text starts at 60,
  // right-aligned text at 100. A line that is too wide starts at the indent.
  const double spare = std::max(0.0, width - indentOf(source) - line.glyphs.naturalTextWidth());
  const TextAlign align = source.align.value_or(content_.format.align);
  return indentOf(source) + (align == TextAlign::Right ? spare : align == TextAlign::Center ? spare / 2 : 0);
}

void TextLayout::paint(QPainter& painter, double width) const {
  const QRectF visible = painter.hasClipping() ? painter.clipBoundingRect() : QRectF(0, 0, width, size_.height);
  painter.setPen(toQt(Color{content_.format.color}));

  for (const Line& line : lines_) {
    // Leaves a margin of one line height on both sides, for glyphs and pictures that reach beyond
    // their line.
    if (line.top + 2 * line.height < visible.top() || line.top - line.height > visible.bottom()) continue;
    const Paragraph& paragraph = paragraphs_[line.paragraph];
    const double left = leftOf(line, width);
    // Qt places a line by its top, so its own ascent is taken off to put the glyphs on the
    // computed baseline.
    line.glyphs.draw(&painter, {left, line.baseline - line.glyphs.ascent()});

    if (line.glyphs.lineNumber() == 0 && !paragraph.source->marker.empty()) {
      const QString marker = toQt(paragraph.source->marker);
      painter.setFont(paragraph.layout->font());
      // Markers end at a common edge, just before the indent, and grow to the left.
      const double end = indentOf(*paragraph.source) - MARKER_GAP;
      painter.drawText(QPointF(end - QFontMetricsF(painter.font()).horizontalAdvance(marker), line.baseline), marker);
    }
    for (const Span& span : paragraph.spans) {
      const int place = span.start - line.glyphs.textStart();
      // Only the line that holds the placeholder character draws the picture.
      if (!span.picture || place < 0 || place >= line.glyphs.textLength()) continue;
      const auto [w, h] = span.pictureSize;
      const Rect rect{left + line.glyphs.cursorToX(span.start), line.top + (line.height - h) / 2, w, h};
      paintDrawing(painter, {PictureShape{rect, span.picture}});
    }
  }
}

std::string TextLayout::linkAt(Point point, double width) const {
  for (const Line& line : lines_) {
    const double left = leftOf(line, width);
    // Only the text itself counts, not the empty space beside it.
    if (!Rect{left, line.top, line.glyphs.naturalTextWidth(), line.height}.contains(point)) continue;
    const int place = line.glyphs.xToCursor(point.x - left, QTextLine::CursorOnCharacter);
    for (const Span& span : paragraphs_[line.paragraph].spans) {
      // Gives an empty string for a run without a link, the same as for a point outside the text.
      if (place >= span.start && place < span.start + span.length) return span.run->link;
    }
  }
  return {};
}

}  // namespace qv::native
