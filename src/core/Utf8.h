#pragma once

#include <string>
#include <string_view>

namespace qv {

/// Appends the character with that code; U+FFFD where the code stands for none.
void appendUtf8(std::string& text, char32_t code);

/// `text` with U+FFFD in place of every byte that is no part of a well-formed character.
std::string toValidUtf8(std::string_view text);

}  // namespace qv
