#pragma once

#include <QByteArray>

namespace qv::native {

/// True for an SVG document that can be drawn from itself alone, with bounded work. Qt's renderer would open the
/// local files that a document names, unpack a compressed one, and follow references that multiply without limit.
bool isHarmlessSvg(const QByteArray& document);

}  // namespace qv::native
