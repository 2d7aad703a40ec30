#pragma once

#include "core/Ascii.h"
#include "core/Bytes.h"
#include "core/Scanner.h"

namespace qv::amf {

/// Bytes written as pairs of hexadecimal digits and as 'quoted text', with blanks anywhere between them.
inline Bytes hex(std::string_view notation) {
  Bytes bytes;
  for (Scanner scanner(notation); scanner.takeWhile(isAsciiSpace), !scanner.atEnd();) {
    if (scanner.skip("'")) {
      for (const char c : scanner.takeThrough("'")) bytes.push_back(c);
    } else {
      bytes.push_back(parseUnsigned(scanner.take(2), 16).value());
    }
  }
  return bytes;
}

}  // namespace qv::amf
