#include "ui/ViewStack.h"

namespace qv::ui {

void ViewStack::setSelectedChild(Component* page) {
  if (selected_ == page) return;
  firstShow_ = {};
  if (const auto before = std::exchange(selected_, page)) before->setPresent(false);
  if (!page || selected_ != page) return;  // A page's HIDE handler may have chosen otherwise.

  if (!page->isCreationComplete()) {
    // After the page's own listeners, which finish building it.
    const auto show = [page] { page->raise(UiEvent::SHOW); };
    firstShow_ = page->addEventListener(UiEvent::CREATION_COMPLETE, show, {.priority = -1});
  }
  page->setPresent(true);
}

}  // namespace qv::ui
