#pragma once

#include <vector>

#include "ui/Box.h"

namespace qv {

/// A column with one Row for each item of a short list. The rows are reused when the list changes.
template <class Row>
class Repeater : public ui::VBox {
public:
  /// `fill(Row&, const Item&)` must set all that a row shows.
  template <class Item, class Fill>
  void show(const std::vector<Item>& items, Fill fill) {
    while (childCount() > items.size()) removeChild(childAt(0));
    while (childCount() < items.size()) add<Row>({.width = ui::FILL});
    for (std::size_t i = 0; i < items.size(); ++i) fill(static_cast<Row&>(childAt(i)), items[i]);
    setPresent(!items.empty());
  }
};

}  // namespace qv
