// A short list that lives inside its owner, so that copying a move or a field state never
// allocates. Elements may be stored in a narrower type than the one they are read as.
#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace diraraz {

// Throws std::length_error. Out of line, to keep it off the hot path.
[[noreturn]] void ThrowListFull();

template <class T, int Capacity, class Stored = T>
class InlineList {
 public:
  using value_type = T;
  using const_iterator = const Stored*;
  static constexpr int kCapacity = Capacity;

  // The items past the size are left as they are, except in a constant, which must be whole.
  constexpr InlineList() {
    if (std::is_constant_evaluated()) {
      for (Stored& item : items_) item = Stored();
    }
  }
  constexpr InlineList(std::initializer_list<T> items) : InlineList() { Append(items); }

  template <class Range>
  static constexpr InlineList From(const Range& items) {
    InlineList list;
    list.Append(items);
    return list;
  }

  constexpr int size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const Stored* begin() const { return items_; }
  constexpr const Stored* end() const { return items_ + size_; }
  constexpr Stored* begin() { return items_; }
  constexpr Stored* end() { return items_ + size_; }
  constexpr T front() const { return (*this)[0]; }
  constexpr T back() const { return (*this)[size_ - 1]; }

  constexpr T operator[](int index) const {
    assert(index >= 0 && index < size_);
    return items_[index];
  }

  // The position of the first `item`, or -1.
  constexpr int IndexOf(T item) const {
    for (int i = 0; i < size_; ++i) {
      if (items_[i] == item) return i;
    }
    return -1;
  }
  constexpr bool Contains(T item) const { return IndexOf(item) >= 0; }

  constexpr void clear() { size_ = 0; }

  constexpr void push_back(T item) {
    if (size_ == Capacity) ThrowListFull();
    items_[size_++] = static_cast<Stored>(item);
  }

  constexpr void pop_back() {
    assert(size_ > 0);
    --size_;
  }

  template <class Range>
  constexpr void Append(const Range& items) {
    for (const T item : items) push_back(item);
  }

  // Removes the first `item` and tells whether there was one.
  constexpr bool Remove(T item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    for (int i = index + 1; i < size_; ++i) items_[i - 1] = items_[i];
    --size_;
    return true;
  }

  constexpr void RemoveAll(T item) {
    while (Remove(item)) {
    }
  }

  constexpr bool operator==(const InlineList& other) const {
    if (size_ != other.size_) return false;
    for (int i = 0; i < size_; ++i) {
      if (items_[i] != other.items_[i]) return false;
    }
    return true;
  }

 private:
  Stored items_[Capacity];
  std::uint8_t size_ = 0;
};

}  // namespace diraraz
