#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

/// A stretch of text, or one tag, of HTML-like markup. Entities are resolved, and names are in lower case.
struct MarkupToken {
  enum class Kind { Text, Open, Close };

  Kind kind = Kind::Text;
  std::string content;  ///< The text, or the tag's name.
  std::vector<std::pair<std::string, std::string>> attributes;

  /// Without white space at either end; empty when there is no such attribute.
  std::string_view attribute(std::string_view name) const;
};

/// Leaves out comments and declarations, and scripts, styles and titles with their content. A "<" that begins no tag
/// is text. Never fails, and takes linear time.
std::vector<MarkupToken> tokenizeMarkup(std::string_view markup);

}  // namespace qv
