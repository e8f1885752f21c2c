/*
 * Picks the store's typed call for each `Pref` at compile time, with bool sharing the integer
 * calls. Nothing here calls `Prefs::Flush`; that is left to the caller.
 */
#include "foundation/save/pref.h"

#include "platform/store/prefs.h"

namespace diraraz {

template <class T>
T Pref<T>::Get() const {
  if constexpr (std::is_same_v<T, std::string>) {
    return Prefs::GetString(key_, fallback_);
  } else if constexpr (std::is_same_v<T, float>) {
    return Prefs::GetFloat(key_, fallback_);
  } else if constexpr (std::is_same_v<T, bool>) {
    return Prefs::GetInt(key_, fallback_) == 1;
  } else {
    return Prefs::GetInt(key_, fallback_);
  }
}

template <class T>
void Pref<T>::Set(Value value) const {
  if constexpr (std::is_same_v<T, std::string>) {
    Prefs::SetString(key_, value);
  } else if constexpr (std::is_same_v<T, float>) {
    Prefs::SetFloat(key_, value);
  } else {
    Prefs::SetInt(key_, value);
  }
}

template <class T>
void Pref<T>::Delete() const {
  Prefs::DeleteKey(key_);
}

// The template bodies are visible only in this source file, so a `Pref` of another type needs a
// line here to link.
template class Pref<bool>;
template class Pref<int>;
template class Pref<float>;
template class Pref<std::string>;

}  // namespace diraraz
