#pragma once

#include "client/view/custcomps/ItemHeader.h"

namespace qv {

/// A clickable row over a thin line: the expand sign, and after it the row's items.
class ItemCollapsed : public ui::VBox {
public:
  ItemCollapsed();

  /// The row, to add to: `items().add<ui::Label>("Profile")`.
  ui::Box& items() { return container_; }
  /// Leaves the sign alone in the row.
  void dropItems() { container_.dropItems(); }

  /// Listens for a click on the row, by pointer or by key.
  template <class Handler>
  void onRowClick(Handler handler) {
    container_.onClick(std::move(handler));
  }

  void setHeaderToolTip(const ui::TextSource& text) { container_.bindToolTip(text); }
  /// The opacity of the row; the line keeps its own.
  void setContentAlpha(double alpha) { container_.setAlpha(alpha); }
  /// For a last row that has the edge of a card beneath it.
  void hideLine() { line_.setVisible(false); }
  /// A disabled row is dimmed.
  void setEnabled(bool enabled) override;

private:
  ItemHeader& container_;
  ui::Component& line_;
};

}  // namespace qv
