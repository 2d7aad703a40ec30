#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

/// Takes a text apart from the front. It never goes back, so a parser built on it runs in linear time.
class Scanner {
public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  std::string_view rest() const { return rest_; }
  bool atEnd() const { return rest_.empty(); }

  /// Steps over `expected` if it comes next.
  bool skip(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  /// The next `count` bytes, or as many as are left.
  std::string_view take(std::size_t count) {
    const auto taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  template <class Predicate>
  std::string_view takeWhile(Predicate accepts) {
    return take(std::find_if_not(rest_.begin(), rest_.end(), accepts) - rest_.begin());
  }

  /// What comes before `end`, which is stepped over; everything when there is no `end`.
  std::string_view takeThrough(std::string_view end) {
    const auto taken = take(rest_.find(end));
    skip(end);
    return taken;
  }

private:
  std::string_view rest_;
};

/// The number that is the whole of `digits`.
inline std::optional<std::uint32_t> parseUnsigned(std::string_view digits, int base = 10) {
  std::uint32_t number = 0;
  const auto* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace qv
