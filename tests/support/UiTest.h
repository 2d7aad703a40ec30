#pragma once

#include <gtest/gtest.h>

#include "support/Printers.h"
#include "support/User.h"
#include "ui/Stage.h"

namespace qv::test {

/// A running scope with an empty stage in the blue skin, and a user in front of it.
class UiTest : public testing::Test {
protected:
  explicit UiTest(HostKind kind = HostKind::Desktop);
  ~UiTest() override;

  ui::Stage& stage() { return ui::Stage::current(); }
  ui::Component& root() { return stage().root(); }

  /// Puts a new component on the stage, as Component::add does, and lets the interface settle.
  template <class T, class... Args>
  T& show(const ui::Props& props = {.width = ui::FILL, .height = ui::FILL}, Args&&... args) {
    T& shown = root().add<T>(props, std::forward<Args>(args)...);
    user.settle();
    return shown;
  }

  TestHost host;
  User user{host};

private:
  Scope scope_;
};

}  // namespace qv::test
