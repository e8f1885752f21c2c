// Writes MessagePack values one after another: integers in their shortest form, floats always as
// floats. Records go through Encode() of record_codec.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace diraraz {

class DateTime;

class RecordWriter {
 public:
  void WriteNil();
  void WriteBool(bool value);
  void WriteInt(std::int64_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);
  void WriteString(std::string_view value);
  void WriteTimestamp(DateTime utc);

  // To be followed by `count` values, or by `count` times a key and its value.
  void WriteArrayHeader(std::size_t count);
  void WriteMapHeader(std::size_t count);

  std::string TakeBytes() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace diraraz
