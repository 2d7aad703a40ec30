#pragma once

#include <algorithm>
#include <vector>

#include "amf/Input.h"
#include "core/Value.h"

namespace qv::amf {

/// What one value weighs apart from its content. Fixed, so that every host accepts the same data.
constexpr std::uint64_t VALUE_WEIGHT = 40;

/// The values that references can point to, numbered in the order in which they begin. A reference counts towards
/// depth and weight as if the value stood in its place, so that what is decoded is safe to walk as a tree.
class ObjectTable {
public:
  explicit ObjectTable(Input& input) : input_(input) {}

  /// Numbers the value that `read` gives, before any that it contains.
  template <class Read>
  Value define(Read read) {
    if (!reach(depth_ + 1)) return {};
    const auto index = entries_.size();
    entries_.emplace_back();
    const auto weightBefore = input_.weight();
    const int deepestBefore = std::exchange(deepest_, ++depth_);

    Value value = read();

    --depth_;
    entries_[index] = {value, input_.weight() - weightBefore, deepest_ - depth_};
    deepest_ = std::max(deepest_, deepestBefore);
    return value;
  }

  Value recall(std::size_t index) {
    if (index >= entries_.size() || entries_[index].value.isUndefined()) {
      input_.fail(Error::BadReference);
      return {};
    }
    const auto& entry = entries_[index];
    input_.addWeight(entry.weight);
    return reach(depth_ + entry.height) ? entry.value : Value();
  }

private:
  struct Entry {
    Value value;  ///< Undefined while it is being read: a reference to it then would close a circle.
    std::uint64_t weight = 0;
    int height = 0;  ///< Its levels of nesting, its own included.
  };

  bool reach(int depth) {
    deepest_ = std::max(deepest_, depth);
    if (depth > MAX_DEPTH) input_.fail(Error::TooDeep);
    return input_.ok();
  }

  Input& input_;
  std::vector<Entry> entries_;
  int depth_ = 0;
  int deepest_ = 0;  ///< Reached so far inside the innermost value that is being read.
};

}  // namespace qv::amf
