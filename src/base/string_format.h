// The text form of a record, for saves and form fields: its MessagePack bytes, compressed as raw
// DEFLATE, in Base64. Two texts are compared by their records, never byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/record_codec.h"

namespace diraraz {

class StringFormat {
 public:
  template <class T>
  static std::string Serialize(const T& target) {
    return BytesToString(ToBytes(target));
  }

  // Nothing when the text holds nil. Throws DecodeError.
  template <class T>
  static std::optional<T> Deserialize(std::string_view data) {
    return FromBytes<std::optional<T>>(StringToBytes(data));
  }

  static std::string BytesToString(std::string_view bs);

  // Throws DecodeError.
  static std::string StringToBytes(std::string_view str);
};

}  // namespace diraraz
