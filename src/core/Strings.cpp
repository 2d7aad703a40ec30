#include "core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Ascii.h"
#include "core/Scanner.h"

namespace qv {
namespace {

std::string shiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

/// Steps over a sign; true for a minus.
bool takeMinus(Scanner& scanner) {
  return !scanner.skip("+") && scanner.skip("-");
}

}  // namespace

std::string_view trim(std::string_view text) {
  while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string toLower(std::string_view text) {
  return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
  return shiftLetters(text, 'a', 'A');
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::size_t characterCount(std::string_view text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

std::string numberToText(double number) {
  if (std::isnan(number)) return "NaN";
  if (number == 0) return "0";
  if (number < 0) return "-" + numberToText(-number);
  if (std::isinf(number)) return "Infinity";

  // fmt finds the digits, but turns to an exponent sooner than we do.
  auto shortest = fmt::format("{}", number);
  const auto mark = shortest.find('e');
  if (mark == std::string::npos) return shortest;

  const int exponent = std::atoi(&shortest[mark + 1]);
  shortest.resize(mark);
  if (exponent < -6 || exponent > 20) return fmt::format("{}e{:+}", shortest, exponent);
  std::erase(shortest, '.');
  if (exponent < 0) return fmt::format("0.{:0>{}}", shortest, shortest.size() - exponent - 1);
  return fmt::format("{:0<{}}", shortest, exponent + 1);
}

double parseNumber(std::string_view text) {
  constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
  Scanner scanner(trim(text));
  const bool negative = takeMinus(scanner);
  const auto whole = scanner.takeWhile(isAsciiDigit);
  const auto fraction = scanner.skip(".") ? scanner.takeWhile(isAsciiDigit) : "";
  if (whole.empty() && fraction.empty()) return NONE;

  long long exponent = 0;
  if (scanner.skip("e") || scanner.skip("E")) {
    const int sign = takeMinus(scanner) ? -1 : 1;
    const auto digits = scanner.takeWhile(isAsciiDigit);
    if (digits.empty()) return NONE;
    exponent = sign * static_cast<long long>(parseUnsigned(digits).value_or(UINT32_MAX));
  }
  if (!scanner.atEnd()) return NONE;

  // Written without a decimal point, the number reads the same in every locale.
  const auto pointless = fmt::format("{}{}e{}", whole, fraction, exponent - std::ssize(fraction));
  const double magnitude = std::strtod(pointless.c_str(), nullptr);
  return negative ? -magnitude : magnitude;
}

}  // namespace qv
