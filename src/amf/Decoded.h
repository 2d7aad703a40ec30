#pragma once

#include <utility>
#include <variant>

namespace qv::amf {

/// A decoded value nests no deeper than this, references included.
constexpr int MAX_DEPTH = 64;

enum class Error {
  CutShort,         ///< The data end inside a value, or a length reaches beyond them.
  TrailingData,     ///< Something follows the value.
  UnsupportedType,  ///< A marker that is unknown, or of a type that the client has no use for.
  BadReference,     ///< To something that has not been read, or that contains the reference.
  TooDeep,
  TooLarge,    ///< With its references written out, the value would be out of all proportion to the data.
  BadVersion,  ///< The data do not begin as a remoting packet.
};

/// What was read, or why it could not be.
template <class T>
class Decoded {
public:
  Decoded(T value) : outcome_(std::move(value)) {}
  Decoded(Error error) : outcome_(error) {}

  explicit operator bool() const { return outcome_.index() == 0; }

  /// Only after a success.
  const T& operator*() const { return std::get<T>(outcome_); }
  const T* operator->() const { return &**this; }
  /// Only after a failure.
  Error error() const { return std::get<Error>(outcome_); }

private:
  std::variant<T, Error> outcome_;
};

}  // namespace qv::amf
