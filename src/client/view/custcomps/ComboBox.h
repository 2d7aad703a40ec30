#pragma once

#include "ui/ComboBox.h"

namespace qv {

/// A choice among records of the service, or among plain `setItems` texts, with the error rim of a TextInput and a
/// list that scrolls by dragging. A choice by the user takes the error mark away.
class ComboBox : public ui::ComboBox {
public:
  /// With a prompt nothing is selected at first; without one, the first item.
  explicit ComboBox(const ui::TextSource& prompt = {}, std::string styleName = "comboBox");

  /// Shows each record of `list` by its `labelField`; without one, each item as it is.
  void setDataProvider(const Value& list, std::string_view labelField = {});
  const List& dataProvider() const { return dataProvider_; }
  /// Undefined while nothing is selected.
  Value selectedItem() const;

  /// Shows the selection in `renderer` in place of the plain text, which still shows the prompt. `fill` is given each
  /// selected item.
  void setLabelRenderer(std::unique_ptr<ui::Component> renderer, std::function<void(const Value&)> fill);

protected:
  void draw(Drawing& drawing) override;

private:
  void updateLabelRenderer();

  List dataProvider_;
  ui::Component* labelRenderer_ = nullptr;
  std::function<void(const Value&)> fillLabelRenderer_;
};

}  // namespace qv
