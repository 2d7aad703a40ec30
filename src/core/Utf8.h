#pragma once

#include <string>
#include <string_view>

namespace qv {

/// Appends the character with that code; U+FFFD where the code stands for none.
void appendUtf8(std::string& text, char32_t code);

/// `text` with U+FFFD in place of every byte that is no part of a well-formed character.
std::string toValidUtf8(std::string_view text);

/// `text` without the characters of Unicode's White_Space property: besides the ASCII blanks, the no-break, thin,
/// ideographic and other spaces, and the line and paragraph separators. Malformed bytes stay.
std::string withoutWhiteSpace(std::string_view text);

}  // namespace qv
