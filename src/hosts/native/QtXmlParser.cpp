/*
 * Turns a document into a tree of elements with a stack instead of recursion. A start tag pushes
 * an element, text goes to the top one, and an end tag moves the finished element into its parent
 * or makes it the root.
 */
#include "hosts/native/QtXmlParser.h"

#include <QXmlStreamReader>

namespace qv::native {

std::optional<XmlElement> QtXmlParser::parse(std::string_view document) {
  QXmlStreamReader reader(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
  std::vector<XmlElement> open;
  std::optional<XmlElement> root;

  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        if (open.size() == MAX_DEPTH) return std::nullopt;
        open.push_back({.name = reader.name().toString().toStdString()});
        break;
      case QXmlStreamReader::Characters:
        if (!open.empty()) open.back().characters.push_back({reader.text().toString().toStdString(), reader.isCDATA()});
        break;
      case QXmlStreamReader::EndElement: {
        // The reader reports an unmatched end tag as an error, so there is an open element here.
        XmlElement element = std::move(open.back());
        open.pop_back();
        if (open.empty()) {
          root = std::move(element);
        } else {
          open.back().children.push_back(std::move(element));
        }
        break;
      }
      default: break;
    }
  }
  // An error after the root's end also discards the tree.
  if (reader.hasError()) return std::nullopt;
  return root;
}

}  // namespace qv::native
