#pragma once

#include "client/view/custcomps/ItemEvent.h"
#include "client/view/custcomps/ItemHeader.h"
#include "client/view/mainview/MainLayout.h"

namespace qv {

/// An open section: a clickable header, with the collapse sign before the top items, over a body with the bottom
/// items. Raises ITEM_CLICK when the header is clicked.
class ItemExpanded : public MainLayout {
public:
  ItemExpanded();

  /// Leaves the sign alone in the header.
  void dropTopItems() override { header_.dropItems(); }

  void setTopHeight(double height) { header_.setHeight(height); }
  void setBottomStyleName(std::string name) { bottomItems().setStyleName(std::move(name)); }
  void setHeaderToolTip(const ui::TextSource& text) { header_.bindToolTip(text); }

private:
  ItemHeader& header_;
};

}  // namespace qv
