// The one rule of lifetime: whatever runs later is bound to an owner, and is dropped when that
// owner is gone.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace diraraz {

// Tells whether an owner still exists. A default one has no owner.
class Lifetime {
 public:
  Lifetime() = default;
  bool Alive() const { return !token_.expired(); }

 private:
  friend class Owner;
  explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)) {}

  std::weak_ptr<const void> token_;
};

// Derive from it, or keep one as a member for a group of things that end together.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  // The owner of work that belongs to no screen. It lasts for the whole run.
  static const Owner& App();

  Lifetime GetLifetime() const { return Lifetime(token_); }

  // Wraps `action` so that it does nothing once this owner is gone.
  template <class Action>
  auto Bind(Action action) const {
    return [lifetime = GetLifetime(), action = std::move(action)](auto&&... args) mutable {
      if (lifetime.Alive()) action(std::forward<decltype(args)>(args)...);
    };
  }

  // Drops all that is bound so far, weak handles included, as if this were a new owner.
  void DropBound() { token_ = std::make_shared<char>(); }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

// A pointer to an `Owner` that turns null when the owner is gone.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) : target_(target), lifetime_(target ? target->GetLifetime() : Lifetime()) {}

  T* Get() const { return lifetime_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return lifetime_.Alive(); }
  bool operator==(const Weak& other) const { return Get() == other.Get(); }

  // Using a handle whose target is gone throws, which ends that one callback.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw std::logic_error("A weak handle was used without a target");
    return *target_;
  }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace diraraz
