#pragma once

#include "ui/Box.h"

namespace qv {

/// A top bar over a bottom area that takes the rest of the height.
class MainLayout : public ui::VBox {
public:
  MainLayout();

  /// The top bar: `topItems().add<MainMenu>()`.
  ui::Box& topItems() { return *topContainer_; }
  /// The bottom area, a column.
  ui::Box& bottomItems() { return bottomContainer_; }

  virtual void dropTopItems() { topContainer_->removeAllChildren(); }
  void dropBottomItems() { bottomContainer_.removeAllChildren(); }

  ui::Length bottomHeight() const { return bottomContainer_.wantedHeight(); }
  void setBottomHeight(ui::Length height) { bottomContainer_.setHeight(height); }

protected:
  /// Puts another box in the place of the top bar.
  template <class T>
  T& replaceTopContainer(std::unique_ptr<T> box) {
    removeChild(*topContainer_);
    T& added = addChild(std::move(box), 0);
    topContainer_ = &added;
    return added;
  }

private:
  ui::Box* topContainer_;
  ui::Box& bottomContainer_;
};

}  // namespace qv
