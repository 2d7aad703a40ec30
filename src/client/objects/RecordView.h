#pragma once

#include <vector>

#include "core/Value.h"

namespace qv {

/// Base of the named views through which the service's records are read, so that each wire key is spelled once.
/// A view shares its record; a view of nothing reads as empty throughout.
struct RecordView {
  RecordView() = default;
  explicit RecordView(Value value) : record(std::move(value)) {}

  /// Whether there is a record behind the view.
  explicit operator bool() const { return record.isRecord(); }
  /// The very same record.
  bool operator==(const RecordView&) const = default;

  Value record;
};

/// A view of each item of a list, in either form in which the service sends lists.
template <class View>
std::vector<View> viewsOf(const Value& list) {
  std::vector<View> views;
  for (auto& item : list.items()) views.emplace_back(std::move(item));
  return views;
}

}  // namespace qv
