#include "hosts/native/SvgCheck.h"

#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace qv::native {
namespace {

constexpr qsizetype MAX_DEPTH = 48;
/// For the document's length, times the number of times that its parts may be drawn.
constexpr qsizetype MAX_WORK = 4 << 20;

bool bringsForeignContent(QStringView element) {
  return element == u"image" || element == u"feImage" || element.startsWith(u"font");
}

}  // namespace

bool isHarmlessSvg(const QByteArray& document) {
  QXmlStreamReader reader(document);
  QStringList open;       // The ids of each open element, two to an element.
  QSet<QString> reusing;  // Ids of the elements that are or hold a <use>.
  QSet<QString> reused;   // Ids that a <use> names.
  qsizetype copies = 1;

  while (!reader.atEnd() && document.size() * copies <= MAX_WORK) {
    reader.readNext();
    if (reader.isProcessingInstruction() || !reader.entityDeclarations().isEmpty()) return false;
    if (reader.isEndElement()) open.resize(open.size() - 2);
    if (!reader.isStartElement()) continue;

    const QStringView name = reader.name();
    if ((open.isEmpty() && name != u"svg") || open.size() / 2 == MAX_DEPTH || bringsForeignContent(name)) return false;
    const QXmlStreamAttributes attributes = reader.attributes();
    open << attributes.value("id").toString() << attributes.value("xml:id").toString();
    if (name != u"use") continue;

    ++copies;
    for (const QString& id : open) reusing << id;
    for (const auto& attribute : attributes) {
      if (attribute.qualifiedName().endsWith(u"href")) reused << attribute.value().mid(1).toString();
    }
  }
  return reader.atEnd() && !reader.hasError() && !reused.intersects(reusing);
}

}  // namespace qv::native
