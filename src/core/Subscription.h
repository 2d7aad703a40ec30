#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace qv {

/// The handle of something that will call back: a listener, a binding, a timer, a request in flight.
/// Whatever it stands for ends when the handle is cancelled, replaced or destroyed, so keep it in the callback's owner.
class [[nodiscard]] Subscription {
public:
  Subscription() = default;

  /// `end` runs once, when the subscription ends. `token` lives exactly as long as this handle.
  explicit Subscription(std::function<void()> end, std::shared_ptr<void> token = nullptr)
      : end_(std::move(end)), token_(std::move(token)) {}

  Subscription(Subscription&& other) noexcept { *this = std::move(other); }

  Subscription& operator=(Subscription&& other) noexcept {
    cancel();
    end_ = std::exchange(other.end_, nullptr);
    token_ = std::move(other.token_);
    return *this;
  }

  ~Subscription() { cancel(); }

  /// Safe from inside the callback itself, and safe to repeat.
  void cancel() {
    if (auto end = std::exchange(end_, nullptr)) end();
  }

  /// True until cancelled. A one-shot callback that wants this to turn false cancels its own handle.
  explicit operator bool() const { return end_ != nullptr; }

private:
  std::function<void()> end_;
  std::shared_ptr<void> token_;
};

}  // namespace qv
