#pragma once

#include <functional>
#include <utility>

#include "core/EventDispatcher.h"

namespace qv {

/// A value that tells its watchers when it changes. Assigning what it already holds tells nobody.
template <class T>
class Observable {
public:
  using Watcher = std::function<void(const T&)>;

  Observable() = default;
  Observable(T value) : value_(std::move(value)) {}

  const T& get() const { return value_; }
  operator const T&() const { return value_; }
  const T* operator->() const { return &value_; }

  void set(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    notifier_.raise(CHANGE);
  }

  Observable& operator=(T value) {
    set(std::move(value));
    return *this;
  }

  /// Calls `watcher` at every change from now on.
  Subscription watch(Watcher watcher) const {
    return notifier_.addEventListener(CHANGE, [this, lifetime = notifier_.lifetime(), watcher = std::move(watcher)] {
      if (!lifetime.expired()) watcher(value_);  // An earlier watcher may have destroyed this.
    });
  }

  /// Calls `watcher` at once, and at every change.
  Subscription bind(const Watcher& watcher) const {
    auto subscription = watch(watcher);
    watcher(value_);
    return subscription;
  }

private:
  static constexpr EventType<Event> CHANGE{"propertyChange"};

  T value_{};
  mutable EventDispatcher notifier_;
};

}  // namespace qv
