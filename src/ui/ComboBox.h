#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Box.h"
#include "ui/Label.h"
#include "ui/ListView.h"

namespace qv::ui {

/// A choice from a drop-down list, by pointer, arrow keys or first letters. Raises CHANGE and VALUE_COMMIT.
/// Type selector: "ComboBox", with "dropdownStyleName" and "rowHeight"; the list also has the style name "dropdown",
/// and its plain rows "dropdownRow".
class ComboBox : public HBox {
public:
  static constexpr EventType<UiEvent> OPEN{"open"};
  static constexpr EventType<UiEvent> CLOSE{"close"};  ///< While dropdown() still gives the list.

  ComboBox();

  const std::vector<std::string>& items() const { return items_; }
  /// Selects the first item, or none when there is a prompt.
  void setItems(std::vector<std::string> labels);
  /// Shown while nothing is selected.
  void setPrompt(const TextSource& prompt);

  /// -1 for none.
  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);

  /// Lets `prepare` give each new list a renderer of its own in place of the plain labels.
  void setItemRenderer(std::function<void(ListView&)> prepare) { prepareList_ = std::move(prepare); }

  /// The list while it is open, or null.
  ListView* dropdown() const { return dropdown_.get(); }
  bool isOpen() const { return dropdown() != nullptr; }
  void open();
  void close();

protected:
  Label& textDisplay() { return display_; }

private:
  void choose(int index);
  void updateDisplay();
  void handleKey(KeyEvent& event);
  std::optional<int> findByLetters(const std::string& letter, int from);

  Label& display_;
  std::vector<std::string> items_;
  std::string prompt_;
  int selected_ = -1;
  std::function<void(ListView&)> prepareList_;
  Weak<ListView> dropdown_;
  std::vector<Subscription> whileOpen_;
  Subscription promptBinding_;
  std::string typed_;  ///< The letters typed in quick succession, in lower case.
  double typedAt_ = 0;
};

}  // namespace qv::ui
