#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/Bytes.h"

namespace qv::amf {

/// Big-endian data in the making.
class Output {
public:
  void writeByte(std::size_t number) { writeInteger(number, 1); }
  void writeShort(std::size_t number) { writeInteger(number, 2); }
  void writeLong(std::size_t number) { writeInteger(number, 4); }
  void writeDouble(double number) { writeInteger(__builtin_bit_cast(std::uint64_t, number), 8); }
  void writeRaw(std::string_view raw) { data_.insert(data_.end(), raw.begin(), raw.end()); }

  /// A text behind its length in 16 bits, as AMF0 has its keys and names. One that is too long for that is cut.
  void writeName(std::string_view name) {
    name = name.substr(0, UINT16_MAX);
    writeShort(name.size());
    writeRaw(name);
  }

  Bytes finish() { return std::move(data_); }

private:
  void writeInteger(std::uint64_t number, int length) {
    while (length-- > 0) data_.push_back(static_cast<std::uint8_t>(number >> 8 * length));
  }

  Bytes data_;
};

}  // namespace qv::amf
