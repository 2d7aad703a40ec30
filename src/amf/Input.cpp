/*
 * Sets an input's weight limit from its size and handles failures, texts and the end of the data.
 */
#include "amf/Input.h"

#include "core/Utf8.h"

namespace qv::amf {
namespace {

constexpr std::uint64_t FREE_WEIGHT = 32 << 20;
/// More than a byte of data can weigh without references.
constexpr std::uint64_t WEIGHT_PER_BYTE = 64;

}  // namespace

Input::Input(const Bytes& data) : rest_(asText(data)), maxWeight_(FREE_WEIGHT + WEIGHT_PER_BYTE * data.size()) {}

void Input::fail(Error error) {
  if (!error_) error_ = error;
  // With nothing left, each later read of a byte or more fails in require(), and requireEnd()
  // finds nothing to report.
  rest_ = {};
}

std::string Input::readText(std::size_t length) {
  auto text = toValidUtf8(readRaw(length));
  addWeight(text.size());
  return text;
}

bool Input::skip(std::uint8_t byte) {
  if (!rest_.starts_with(static_cast<char>(byte))) return false;
  rest_.remove_prefix(1);
  return true;
}

void Input::requireEnd() {
  if (!rest_.empty()) fail(Error::TrailingData);
}

}  // namespace qv::amf
