// A small map that keeps its entries in the order in which they were added, which is also the
// order in which they travel. Look-ups are linear.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace diraraz {

template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // Adds the key at the end when it is new.
  Value& operator[](const Key& key) {
    const auto entry = find(key);
    return entry != end() ? entry->second : entries_.emplace_back(key, Value()).second;
  }

  const Value& at(const Key& key) const {
    const auto entry = find(key);
    if (entry == end()) throw std::out_of_range("the map has no such key");
    return entry->second;
  }

  iterator find(const Key& key) { return FindIn(entries_, key); }
  const_iterator find(const Key& key) const { return FindIn(entries_, key); }
  bool contains(const Key& key) const { return find(key) != end(); }

  void erase(const Key& key) {
    if (const auto entry = find(key); entry != end()) entries_.erase(entry);
  }
  void clear() { entries_.clear(); }
  void reserve(std::size_t count) { entries_.reserve(count); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  // The most entries that are taken from outside, since filling the map takes quadratic time.
  static constexpr std::size_t max_size() { return 4096; }

  bool operator==(const OrderedMap&) const = default;

 private:
  template <class Entries>
  static auto FindIn(Entries& entries, const Key& key) {
    auto entry = entries.begin();
    while (entry != entries.end() && entry->first != key) ++entry;
    return entry;
  }

  std::vector<value_type> entries_;
};

}  // namespace diraraz
