#pragma once

#include "ui/Box.h"
#include "ui/Label.h"

namespace qv {

/// A header strip over a body that takes the rest of the height.
class WorkAreaBase : public ui::VBox {
public:
  WorkAreaBase();

  /// The header strip, a row.
  ui::Box& topItems() { return contHeader_; }
  /// The body, a column: `bottomItems().add<FormItem>(...)`.
  ui::Box& bottomItems() { return contMain_; }

  void setHeaderStyle(std::string names) { contHeader_.setStyleName(std::move(names)); }
  const std::string& bottomStyle() const { return contMain_.styleName(); }
  void setBottomStyle(std::string names) { contMain_.setStyleName(std::move(names)); }

private:
  ui::Box& contHeader_;
  ui::Box& contMain_;
};

/// The frame of a screen, with two labels in its header. It comes as nearly every screen wants it: filling its parent,
/// in the styles "workAreaBack", "workAreaHeaderLbl" and "workAreaHeaderLbl2".
class WorkArea : public WorkAreaBase {
public:
  explicit WorkArea(const ui::TextSource& label1 = {}, const ui::TextSource& label2 = {});

  void setLabel1(const ui::TextSource& text) { lblHeader1_.setText(text); }
  void setLabel2(const ui::TextSource& text) { lblHeader2_.setText(text); }
  void setLabel1Style(std::string names) { lblHeader1_.setStyleName(std::move(names)); }
  void setLabel2Style(std::string names) { lblHeader2_.setStyleName(std::move(names)); }

private:
  ui::Label& lblHeader1_;
  ui::Label& lblHeader2_;
};

}  // namespace qv
