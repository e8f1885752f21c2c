// Reads one MessagePack value from outside, piece by piece. The whole value is checked against
// input_limits.h first, so every count that the reader reports is backed by real items. Anything
// wrong throws DecodeError. Records go through Decode() of record_codec.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace diraraz {

class DateTime;

class RecordReader {
 public:
  // `bytes` must outlive the reader. Whatever follows their first value is ignored.
  explicit RecordReader(std::string_view bytes);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // Reads a nil if one comes next, and nothing otherwise.
  bool TryReadNil();
  bool ReadBool();
  int ReadInt();
  std::int64_t ReadInt64();
  // Takes any form of number.
  double ReadDouble();
  std::string_view ReadString();
  DateTime ReadTimestamp();

  // The number of values, or of keys with their values, that follow.
  std::size_t ReadArrayHeader();
  std::size_t ReadMapHeader();

  // Reads past `count` values with all that they hold.
  void Skip(std::size_t count = 1);

  // Where the reader stands, and a way back there after a value that did not read.
  std::size_t Position() const { return next_; }
  void Rewind(std::size_t position);

 private:
  struct Token;
  class Tokenizer;

  const Token& Peek() const;
  template <class Kind>
  Kind Take(const char* expected);

  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

}  // namespace diraraz
