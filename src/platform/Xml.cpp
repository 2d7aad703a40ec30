#include "platform/Xml.h"

#include "core/Strings.h"

namespace qv {

const XmlElement& XmlElement::operator[](std::string_view childName) const {
  static const XmlElement missing;
  for (const auto& child : children) {
    if (child.name == childName) return child;
  }
  return missing;
}

std::string XmlElement::text() const {
  std::string result;
  std::string plain;
  for (const auto& piece : characters) {
    if (piece.isCData) {
      result.append(trim(plain)).append(piece.text);
      plain.clear();
    } else {
      plain += piece.text;
    }
  }
  return result.append(trim(plain));
}

}  // namespace qv
