/*
 * Measures the text at the given width and adds a spare line once it wraps: with lines of 20 and
 * no padding, 20 stays 20, but 60 becomes 80.
 */
#include "client/view/custcomps/DynamicTextArea.h"

namespace qv {

DynamicTextArea::DynamicTextArea(const ui::TextSource& htmlText) {
  setWidth(ui::FILL);
  setClipped(true);
  setHtmlText(htmlText);
}

double DynamicTextArea::measureHeight(double width) {
  const double height = ui::Text::measureHeight(width);
  const double line = style().text.lineHeight(style().text.size);
  const bool isOneLine = height - style().padding.vertical() < 2 * line;
  return isOneLine ? height : height + line;
}

}  // namespace qv
