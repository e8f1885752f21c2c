// One typed value of the preference store. A `Pref` holds only its key and its default: every `Get`
// reads the store and every `Set` writes straight through.
//
//   constexpr Pref<int> kWinStreak{"WinStreakSave"};
//   kWinStreak.Set(kWinStreak.Get() + 1);
//
// `T` is int, float, std::string or bool. A bool is stored as 1 or 0, and only 1 reads as true.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace diraraz {

template <class T>
class Pref {
 public:
  using Value = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  // The key's text must outlive the `Pref`.
  explicit constexpr Pref(std::string_view key, Value fallback = {})
      : key_(key), fallback_(fallback) {}

  T Get() const;
  void Set(Value value) const;

  // Makes it read as its default again.
  void Delete() const;

 private:
  std::string_view key_;
  Value fallback_;
};

}  // namespace diraraz
