#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Without white space at either end.
std::string_view trim(std::string_view text);

/// Only the letters of ASCII change.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number of characters in UTF-8 text.
std::size_t characterCount(std::string_view text);

/// The shortest decimal that reads back as `number`; without an exponent from 1e-6 up to 1e21.
std::string numberToText(double number);
/// The decimal number that is the whole of `text` but for white space around it, whatever the locale; else NaN.
double parseNumber(std::string_view text);

}  // namespace qv
