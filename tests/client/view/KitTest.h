#pragma once

#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/model/QuorvaneModelLocator.h"
#include "support/UiTest.h"

namespace qv::test {

/// A stage that does for the kit what the root view does: it holds the pop-ups, and lends the broken-image picture.
class KitTest : public UiTest {
protected:
  KitTest() {
    QuorvaneModelLocator::getInstance().BrokenImage = stage().styleSheet().picture("BrokenImage");
    auto& bus = QuorvaneEventDispatcher::getInstance();
    root().keep(bus.addEventListener(QuorvaneEvent::SHOW_POPUP, [this](QuorvaneEvent& event) {
      root().addChild(std::move(*event.as<Popup>().owner));
    }));
    root().keep(bus.addEventListener(QuorvaneEvent::REMOVE_POPUP, [this](QuorvaneEvent& event) {
      root().removeChild(*event.as<Popup>().component);
    }));
  }
};

}  // namespace qv::test
