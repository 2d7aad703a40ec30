#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct XmlElement {
  struct Characters {
    std::string text;  ///< With its references decoded.
    bool isCData = false;
  };

  std::string name;
  std::vector<XmlElement> children;
  std::vector<Characters> characters;  ///< The element's own, in order; a parser may cut them up as it likes.

  /// The first child of that name, or an empty element.
  const XmlElement& operator[](std::string_view childName) const;

  /// The character content. Plain text loses the white space at its ends; a CDATA section is taken unchanged.
  std::string text() const;
};

class XmlParser {
public:
  /// Elements nested deeper than this make a document malformed.
  static constexpr int MAX_DEPTH = 64;

  virtual ~XmlParser() = default;

  /// The root element of a UTF-8 document, with or without a byte-order mark; nothing when it is not well-formed.
  virtual std::optional<XmlElement> parse(std::string_view document) = 0;
};

}  // namespace qv
