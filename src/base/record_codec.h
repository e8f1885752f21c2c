// Turns values and records (see record.h) into MessagePack and back. The form is chosen from the
// type at compile time, and a type without one does not compile.
//
//   integer, enum, TimeSpan (ticks)    the shortest integer; any form that fits is read
//   float, double                      float 32, float 64
//   DateTime                           timestamp
//   string, list, std::array, map      nil is read as empty
//   optional, shared_ptr, unique_ptr   nil when absent
//   record                             array of its fields; nil is an error
//
// Items beyond a record's last key are skipped. Keyed fields that a short array lacks become zero
// or empty, whatever their initialisers say. Include this header from source files only.
#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/date_time.h"
#include "base/log.h"
#include "base/record.h"
#include "base/record_reader.h"
#include "base/record_writer.h"

namespace diraraz {

template <class T>
void Encode(RecordWriter& writer, const T& value);

// Replaces `value` with what comes next. Throws DecodeError.
template <class T>
void Decode(RecordReader& reader, T& value);

namespace codec_detail {

struct FieldCounter {
  void operator()(const auto&... fields) { count += sizeof...(fields); }
  std::size_t count = 0;
};

template <class T>
concept HasOwnForm = requires(const T& value, RecordWriter& writer) {
  value.WriteTo(writer);
};
template <class T>
concept Record = requires(T& value, FieldCounter& counter) {
  T::Fields(value, counter);
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = requires(T& list) {
  list.push_back(std::declval<typename T::value_type>());
};
template <class T>
concept FixedArray = requires(T& array) {
  array.fill(array[0]);
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Pointer = requires(T& pointer) {
  pointer.reset(pointer.get());
};
template <class T>
concept Marked = std::same_as<T, SkipNil<std::remove_reference_t<decltype(T::field)>>> ||
    std::same_as<T, SkipUnreadable<std::remove_reference_t<decltype(T::field)>>> ||
    std::same_as<T, NilAsDefault<std::remove_reference_t<decltype(T::field)>>>;

template <std::integral T>
T ReadInteger(RecordReader& reader) {
  const std::int64_t value = reader.ReadInt64();
  if (!std::in_range<T>(value)) throw DecodeError("an integer is out of range");
  return static_cast<T>(value);
}

// A number beyond what the field holds becomes an infinity of its sign, as the hardware would round
// it, rather than a conversion that the language leaves undefined.
template <std::floating_point T>
T ReadNumber(RecordReader& reader) {
  const double value = reader.ReadDouble();
  if (std::isfinite(value) && std::abs(value) > std::numeric_limits<T>::max()) {
    return value > 0 ? std::numeric_limits<T>::infinity() : -std::numeric_limits<T>::infinity();
  }
  return static_cast<T>(value);
}

enum class Skipping { None, Nil, Unreadable };

// Reads one element; false when it does not read and is to be left out.
template <class T>
bool ReadElement(RecordReader& reader, T& element, Skipping skipping, std::size_t index) {
  if (skipping != Skipping::Unreadable) {
    Decode(reader, element);
    return true;
  }
  const std::size_t start = reader.Position();
  try {
    Decode(reader, element);
    return true;
  } catch (const DecodeError& error) {
    LogWarning("Row {} of a list cannot be read and is left out: {}", index, error.what());
    reader.Rewind(start);
    reader.Skip();
    return false;
  }
}

template <class T>
void ReadList(RecordReader& reader, T& list, Skipping skipping) {
  list.clear();
  if (reader.TryReadNil()) return;
  const std::size_t count = reader.ReadArrayHeader();
  if constexpr (requires { list.max_size(); }) {
    if (std::cmp_greater(count, list.max_size())) throw DecodeError("a list is too long");
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (skipping != Skipping::None && reader.TryReadNil()) continue;
    auto element = typename T::value_type();
    if (ReadElement(reader, element, skipping, i)) list.push_back(std::move(element));
  }
}

template <class T>
void ReadMap(RecordReader& reader, T& map) {
  map.clear();
  if (reader.TryReadNil()) return;
  const std::size_t count = reader.ReadMapHeader();
  if (count > map.max_size()) throw DecodeError("a map is too large");
  for (std::size_t i = 0; i < count; ++i) {
    auto key = typename T::key_type();
    Decode(reader, key);
    Decode(reader, map[key]);
  }
}

// Deals the items of one array out to fields, in order.
class FieldReader {
 public:
  explicit FieldReader(RecordReader& reader) : reader_(reader), left_(reader.ReadArrayHeader()) {}

  void operator()(auto&&... fields) { (Read(fields), ...); }
  void SkipRest() { reader_.Skip(left_); }

 private:
  // Uses up one item, if there is one.
  bool Advance() {
    if (left_ == 0) return false;
    --left_;
    return true;
  }

  template <class T>
  void Read(T& field) {
    if (Advance()) return Decode(reader_, field);
    field = T();
  }
  template <class T>
  void Read(SkipNil<T> list) {
    if (Advance()) return ReadList(reader_, list.field, Skipping::Nil);
    list.field.clear();
  }
  template <class T>
  void Read(SkipUnreadable<T> list) {
    if (Advance()) return ReadList(reader_, list.field, Skipping::Unreadable);
    list.field.clear();
  }
  template <class T>
  void Read(NilAsDefault<T> marked) {
    if (Advance() && !reader_.TryReadNil()) return Decode(reader_, marked.field);
    marked.field = T();
  }
  void Read(UnusedKey) {
    if (Advance()) reader_.Skip();
  }

  RecordReader& reader_;
  std::size_t left_;
};

}  // namespace codec_detail

template <class T>
void Encode(RecordWriter& writer, const T& value) {
  using namespace codec_detail;
  if constexpr (HasOwnForm<T>) {
    value.WriteTo(writer);
  } else if constexpr (Record<T>) {
    FieldCounter counter;
    T::Fields(value, counter);
    writer.WriteArrayHeader(counter.count);
    T::Fields(value, [&writer](const auto&... fields) { (Encode(writer, fields), ...); });
  } else if constexpr (std::same_as<T, bool>) {
    writer.WriteBool(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    writer.WriteInt(static_cast<std::int64_t>(value));
  } else if constexpr (std::same_as<T, float>) {
    writer.WriteFloat(value);
  } else if constexpr (std::same_as<T, double>) {
    writer.WriteDouble(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    writer.WriteString(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    writer.WriteTimestamp(value);
  } else if constexpr (std::same_as<T, TimeSpan>) {
    writer.WriteInt(value.Ticks());
  } else if constexpr (std::same_as<T, UnusedKey>) {
    writer.WriteNil();
  } else if constexpr (Marked<T>) {
    Encode(writer, value.field);
  } else if constexpr (Optional<T> || Pointer<T>) {
    value ? Encode(writer, *value) : writer.WriteNil();
  } else if constexpr (Map<T>) {
    writer.WriteMapHeader(value.size());
    for (const auto& [key, mapped] : value) {
      Encode(writer, key);
      Encode(writer, mapped);
    }
  } else {
    static_assert(List<T> || FixedArray<T>, "this type has no wire form");
    writer.WriteArrayHeader(value.size());
    for (const auto& element : value) Encode(writer, element);
  }
}

template <class T>
void Decode(RecordReader& reader, T& value) {
  using namespace codec_detail;
  if constexpr (HasOwnForm<T>) {
    value.ReadFrom(reader);
  } else if constexpr (Record<T>) {
    FieldReader fields(reader);
    T::Fields(value, fields);
    fields.SkipRest();
  } else if constexpr (std::same_as<T, bool>) {
    value = reader.ReadBool();
  } else if constexpr (std::integral<T>) {
    value = ReadInteger<T>(reader);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(reader));
  } else if constexpr (std::floating_point<T>) {
    value = ReadNumber<T>(reader);
  } else if constexpr (std::same_as<T, std::string>) {
    value = reader.TryReadNil() ? std::string_view() : reader.ReadString();
  } else if constexpr (std::same_as<T, DateTime>) {
    value = reader.ReadTimestamp();
  } else if constexpr (std::same_as<T, TimeSpan>) {
    value = TimeSpan::FromTicks(reader.ReadInt64());
  } else if constexpr (Optional<T>) {
    value.reset();
    if (!reader.TryReadNil()) Decode(reader, value.emplace(typename T::value_type()));
  } else if constexpr (Pointer<T>) {
    value.reset();
    if (reader.TryReadNil()) return;
    auto pointee = std::make_unique<std::remove_const_t<typename T::element_type>>();
    Decode(reader, *pointee);
    value = std::move(pointee);
  } else if constexpr (Map<T>) {
    ReadMap(reader, value);
  } else if constexpr (FixedArray<T>) {
    value = T();
    if (reader.TryReadNil()) return;
    FieldReader items(reader);
    for (auto& element : value) items(element);
    items.SkipRest();
  } else {
    static_assert(List<T>, "this type has no wire form");
    ReadList(reader, value, Skipping::None);
  }
}

// Writes the values as one array, as if they were the fields of a record.
void EncodeFields(RecordWriter& writer, const auto&... fields) {
  writer.WriteArrayHeader(sizeof...(fields));
  (Encode(writer, fields), ...);
}

// Reads one array into the variables, as if they were the fields of a record.
void DecodeFields(RecordReader& reader, auto&&... fields) {
  codec_detail::FieldReader items(reader);
  items(fields...);
  items.SkipRest();
}

template <class T>
T Decode(RecordReader& reader) {
  auto value = T();
  Decode(reader, value);
  return value;
}

template <class T>
std::string ToBytes(const T& value) {
  RecordWriter writer;
  Encode(writer, value);
  return writer.TakeBytes();
}

// Throws DecodeError. Ask for a std::optional<T> where the bytes may hold nil.
template <class T>
T FromBytes(std::string_view bytes) {
  RecordReader reader(bytes);
  return Decode<T>(reader);
}

}  // namespace diraraz
