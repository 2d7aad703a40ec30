#pragma once

#include <QFont>
#include <QTextLayout>
#include <memory>

#include "platform/Surface.h"

namespace qv::native {

/// Unhinted, so that text takes the same room at every scale and in every host.
QFont fontOf(const TextFormat& format);

/// Text broken into lines. Qt shapes and breaks; the heights of the lines and the gaps are those of TextFormat.
class TextLayout {
public:
  /// Lines wrap at `width`, or with the flow Ellipsis end there. `content` must outlive the layout.
  TextLayout(const TextContent& content, std::optional<double> width);

  Size size() const { return size_; }

  /// The lines are aligned within `width`.
  void paint(QPainter& painter, double width) const;
  std::string linkAt(Point point, double width) const;

private:
  /// Where a run lies in its paragraph's text.
  struct Span {
    const RichText::Run* run;
    int start;
    int length;
    PictureRef picture;
    Size pictureSize;
  };

  struct Paragraph {
    const RichText::Paragraph* source;
    std::unique_ptr<QTextLayout> layout;
    std::vector<Span> spans;
    QString text;
    QList<QTextLayout::FormatRange> formats;
  };

  struct Line {
    std::size_t paragraph;
    QTextLine glyphs;
    double top;
    double height;
    double baseline;
  };

  void append(Paragraph& paragraph, const RichText::Run& run, std::optional<double> room) const;
  void breakLines(Paragraph& paragraph, std::optional<double> room);
  void addLine(const Paragraph& paragraph, const QTextLine& glyphs);
  double leftOf(const Line& line, double width) const;

  const TextContent& content_;
  std::vector<Paragraph> paragraphs_;
  std::vector<Line> lines_;
  Size size_;
};

}  // namespace qv::native
