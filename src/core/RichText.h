#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"

namespace qv {

enum class TextAlign { Left, Center, Right };

/// Formatted text as hosts receive it: paragraphs of runs, with no markup left to interpret.
struct RichText {
  struct Image {
    std::string source;  ///< As written: neither completed nor checked yet.
    double width = 0;    ///< 0 where the picture's own size holds.
    double height = 0;

    bool operator==(const Image&) const = default;
  };

  /// A stretch of one format. What it does not set comes from the control that shows it.
  struct Run {
    std::string text;  ///< Shown as it stands, blanks included; "\n" breaks the line.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Rgb> color;
    std::optional<double> size;  ///< Pixels.
    std::string link;            ///< The address as written; empty when the run is no link.
    std::optional<Image> image;  ///< Shown in place of the text.

    bool operator==(const Run&) const = default;
  };

  struct Paragraph {
    std::vector<Run> runs;
    std::optional<TextAlign> align;
    int listDepth = 0;   ///< 0 outside a list.
    std::string marker;  ///< What hangs before a list item: a bullet, or its number.

    bool operator==(const Paragraph&) const = default;
  };

  std::vector<Paragraph> paragraphs;

  /// `text` as one run; nothing in it counts as markup.
  static RichText plain(std::string_view text);

  /// Reads paragraphs, headings, breaks, lists, bold, italic, underline, colour, size, links and images from HTML-like
  /// markup. Other tags are dropped, and scripts and styles with their content. White space collapses as in HTML, but
  /// in markup without block tags a "\n" between words breaks the line. Never fails; an absurdly long text is cut.
  static RichText parse(std::string_view markup);

  /// The words alone, with "\n" between paragraphs.
  std::string plainText() const;

  bool operator==(const RichText&) const = default;
};

/// `text` in the form in which it can stand inside markup, or inside one of its attributes, and mean only itself.
std::string escapeMarkup(std::string_view text);

}  // namespace qv
