/*
 * Decodes UTF-8 one character at a time from the front of a view, and builds a repair and a
 * white-space filter on that decoder, next to an encoder. Both loops take a decoded length of 0 as
 * malformed and step over a single byte, so they cannot stall and they try again at the very next
 * byte. The decoder reads the first byte unasked, so its callers test for an empty view first.
 */
#include "core/Utf8.h"

#include <algorithm>

namespace qv {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isCharacter(char32_t code) {
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::size_t encodedLength(char32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

struct Character {
  char32_t code;
  std::size_t length;  ///< 0 when the bytes are malformed.
};

/// The character that `text` begins with.
Character firstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (lead < 0xC0 || lead >= 0xF8 || text.size() < length) return {REPLACEMENT, 0};

  // The mask keeps the payload bits of the lead byte. For C3 A9 it is 0x1F, which leaves 3, and 3
  // << 6 | 0x29 gives 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return {REPLACEMENT, 0};
    code = code << 6 | (next & 0x3F);
  }
  // Comparing the lengths turns down overlong forms: C0 80 decodes to 0, which takes one byte and
  // not two.
  return isCharacter(code) && encodedLength(code) == length ? Character{code, length} : Character{REPLACEMENT, 0};
}

bool isWhiteSpace(char32_t code) {
  return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 || code == 0x1680 ||
         (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F ||
         code == 0x3000;
}

}  // namespace

void appendUtf8(std::string& text, char32_t code) {
  if (!isCharacter(code)) code = REPLACEMENT;
  constexpr unsigned char LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
  auto following = encodedLength(code) - 1;
  text += static_cast<char>(LEADS[following] | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

std::string toValidUtf8(std::string_view text) {
  // Pure ASCII is well-formed as it stands, so it is copied without decoding.
  if (std::none_of(text.begin(), text.end(), [](char c) { return c & 0x80; })) return std::string(text);

  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) {
    const auto length = firstCharacter(text).length;
    if (length == 0) appendUtf8(valid, REPLACEMENT);
    // After a malformed byte the length is 0, and this adds nothing to the replacement.
    valid += text.substr(0, length);
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return valid;
}

std::string withoutWhiteSpace(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    const auto [code, length] = firstCharacter(text);
    const auto taken = std::max<std::size_t>(length, 1);
    if (length == 0 || !isWhiteSpace(code)) kept += text.substr(0, taken);
    text.remove_prefix(taken);
  }
  return kept;
}

}  // namespace qv
