#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

struct Color {
  Rgb rgb = 0;
  double alpha = 1;

  bool operator==(const Color&) const = default;
};

/// Reads "#RRGGBB" and "#RGB".
std::optional<Rgb> parseRgb(std::string_view text);

}  // namespace qv
