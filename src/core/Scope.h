#pragma once

#include <cassert>
#include <functional>
#include <utility>
#include <vector>

namespace qv {

/// Owns the single instances of one run of the client, and destroys them in the reverse order of their making.
/// One scope exists at a time. State that would be a mutable static lives here, so that every run starts clean.
class Scope {
public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  /// Makes the run's one T. A class with a private constructor befriends Scope.
  template <class T, class... Args>
  static T& emplace(Args&&... args) {
    assert(!instance<T>);
    instance<T> = new T(std::forward<Args>(args)...);
    atEnd([] { delete std::exchange(instance<T>, nullptr); });
    return *instance<T>;
  }

  /// The run's one T, made on first use.
  template <class T>
  static T& get() {
    return instance<T> ? *instance<T> : emplace<T>();
  }

  /// The run's one T, or null before it is made and from the moment its destruction begins.
  template <class T>
  static T* find() {
    return instance<T>;
  }

  /// Runs `cleanUp` when the scope ends, before everything that was made or registered earlier.
  static void atEnd(std::function<void()> cleanUp);

private:
  template <class T>
  static inline T* instance = nullptr;

  std::vector<std::function<void()>> cleanUps_;
};

}  // namespace qv
