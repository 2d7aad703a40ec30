#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Box.h"

namespace qv {

class ButtonMultiLine;

struct MenuItem {
  std::string label;  ///< Also the name by which the item is selected.
  std::function<void()> listener;
  double width = 0;  ///< The least; a longer label widens the button.
  double height = 0;
  bool selected = false;
  bool enabled = true;
};

/// A row of buttons of which at most one is selected.
class MenuContainer : public ui::HBox {
protected:
  ButtonMultiLine& addButton(const ui::Props& props, const std::string& label);
};

/// The main menu.
class Menu : public MenuContainer {
public:
  /// Makes the buttons anew.
  void setMenuItems(const std::vector<MenuItem>& items);

  /// Selects the item without running it.
  void selectItemByName(const std::string& name);
  /// The last name given to selectItemByName; clicks do not change it.
  const std::string& selectedItemName() const { return selectedItemName_; }

private:
  std::string selectedItemName_;
};

}  // namespace qv
