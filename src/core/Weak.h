#pragma once

#include <memory>

namespace qv {

/// Base of objects that can be referred to weakly. They have an identity, so they neither copy nor move.
class Trackable {
public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  /// Expires with this object.
  std::weak_ptr<void> lifetime() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
  }

protected:
  ~Trackable() = default;

private:
  mutable std::shared_ptr<void> token_;
};

/// A pointer to a Trackable that reads as null once the object is gone.
template <class T>
class Weak {
public:
  Weak() = default;
  Weak(T* object) : object_(object), lifetime_(object ? object->lifetime() : std::weak_ptr<void>()) {}

  T* get() const { return lifetime_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  bool operator==(const Weak& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

private:
  T* object_ = nullptr;
  std::weak_ptr<void> lifetime_;
};

}  // namespace qv
