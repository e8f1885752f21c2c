// Records with every part filled, for seeds that show the full shape of what a target reads.
#pragma once

#include <string>

#include "base/record_codec.h"

namespace diraraz::fuzz {

// Puts something into every list, map and optional field.
template <class T>
void Populate(T& value) {
  using namespace codec_detail;
  if constexpr (Record<T>) {
    T::Fields(value, [](auto&&... fields) { (Populate(fields), ...); });
  } else if constexpr (Marked<T>) {
    Populate(value.field);
  } else if constexpr (Optional<T>) {
    Populate(value.emplace(typename T::value_type()));
  } else if constexpr (Map<T>) {
    Populate(value[typename T::key_type()]);
  } else if constexpr (std::same_as<T, std::string>) {
    value = "札";
  } else if constexpr (List<T>) {
    auto element = typename T::value_type();
    Populate(element);
    value.push_back(element);
  }
}

template <class T>
std::string Sample() {
  auto value = T();
  Populate(value);
  return ToBytes(value);
}

}  // namespace diraraz::fuzz
