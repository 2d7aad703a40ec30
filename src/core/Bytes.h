/*
 * Turns text into bytes by copying, and views bytes as text without copying.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qv {

using Bytes = std::vector<std::uint8_t>;

inline Bytes toBytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// Valid only until `bytes` is changed or destroyed.
inline std::string_view asText(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace qv
