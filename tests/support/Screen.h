#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/Component.h"

namespace qv::test {

/// What the running stage shows at this moment.
class Screen {
public:
  /// A component that is showing, though perhaps scrolled away or covered.
  struct Item {
    ui::Component* component;
    Rect inView;          ///< The part of it that no ancestor clips, on the stage.
    std::string text;     ///< What a label or an unmasked field shows.
    std::size_t end = 0;  ///< The index of the first item that lies above this one and all inside it.
  };

  Screen();

  /// In painting order.
  const std::vector<Item>& items() const { return items_; }
  const Item* itemOf(const ui::Component& component) const;

  /// A point of the item that is in view and that nothing covers; its centre if that will do.
  std::optional<Point> openPoint(const Item& item) const;

  /// A line for each text and each name, for the message of a failure.
  std::string describe() const;

private:
  void collect(ui::Component& component, const Rect& clip);

  std::vector<Item> items_;
};

}  // namespace qv::test
