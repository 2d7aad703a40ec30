/*
 * Reads hexadecimal colours of three or six digits.
 */
#include "core/Color.h"

#include "core/Scanner.h"

namespace qv {

std::optional<Rgb> parseRgb(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
  const auto digits = parseUnsigned(text.substr(1), 16);
  if (!digits || text.size() == 7) return digits;
  // Spreads the digits, then doubles each: #1A2 becomes 0x010A02, and times 0x11 that is 0x11AA22.
  return ((*digits & 0xF00) << 8 | (*digits & 0x0F0) << 4 | (*digits & 0x00F)) * 0x11;
}

}  // namespace qv
