#include "core/Scope.h"

namespace qv {

Scope::Scope() {
  assert(!instance<Scope>);
  instance<Scope> = this;
}

Scope::~Scope() {
  // One at a time: a clean-up may register another.
  while (!cleanUps_.empty()) {
    const auto cleanUp = std::move(cleanUps_.back());
    cleanUps_.pop_back();
    cleanUp();
  }
  instance<Scope> = nullptr;
}

void Scope::atEnd(std::function<void()> cleanUp) {
  assert(instance<Scope>);
  instance<Scope>->cleanUps_.push_back(std::move(cleanUp));
}

}  // namespace qv
