#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "amf/Decoded.h"
#include "core/Bytes.h"

namespace qv::amf {

/// Big-endian data that nobody vouches for. The first failure sticks, and every later read gives zero or nothing, so
/// a decoder needs to check only in its loops and at its end.
class Input {
public:
  explicit Input(const Bytes& data);

  bool ok() const { return !error_; }
  void fail(Error error);

  std::uint8_t readByte() { return readInteger<std::uint8_t>(); }
  std::uint16_t readShort() { return readInteger<std::uint16_t>(); }
  std::uint32_t readLong() { return readInteger<std::uint32_t>(); }
  double readDouble() { return __builtin_bit_cast(double, readInteger<std::uint64_t>()); }
  /// Valid UTF-8, whatever the data hold.
  std::string readText(std::size_t length);

  std::string_view readRaw(std::size_t length) {
    if (!require(length)) return {};
    const auto raw = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return raw;
  }

  /// Steps over `byte` if it comes next.
  bool skip(std::uint8_t byte);

  /// Fails unless that many bytes are left.
  bool require(std::size_t length) {
    if (length > rest_.size()) fail(Error::CutShort);
    return ok();
  }

  void requireEnd();

  /// Counts memory that the result would take if it shared nothing, and fails when that outgrows the data. A few
  /// bytes of references could otherwise stand for a value that takes years to walk through.
  void addWeight(std::uint64_t bytes) {
    weight_ += bytes;
    if (weight_ > maxWeight_) fail(Error::TooLarge);
  }

  std::uint64_t weight() const { return weight_; }

  template <class T>
  Decoded<T> outcome(T value) const {
    if (error_) return *error_;
    return Decoded<T>(std::move(value));
  }

private:
  template <class T>
  T readInteger() {
    T number = 0;
    for (const char byte : readRaw(sizeof(T))) number = static_cast<T>(number << 8 | static_cast<std::uint8_t>(byte));
    return number;
  }

  std::string_view rest_;
  std::optional<Error> error_;
  std::uint64_t weight_ = 0;
  std::uint64_t maxWeight_;
};

}  // namespace qv::amf
