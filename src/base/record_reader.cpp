/*
 * Parses a whole MessagePack value when the reader is built and lays it out as a flat list of
 * tokens, with the items of an array or map right after its header. The read methods then walk
 * that list through next_. Take and TryReadNil move on only when the token is of the kind asked
 * for, so a refused token is still the next one. Strings and timestamp bodies are views into the
 * caller's bytes, not copies.
 */
#include "base/record_reader.h"

#include <stdexcept>
#include <utility>
#include <variant>

#include <fmt/core.h>
#include <msgpack/null_visitor.hpp>
#include <msgpack/unpack.hpp>

#include "base/input_limits.h"
#include "base/timestamp.h"

namespace diraraz {
namespace {

struct Nil {};
struct ArrayHeader {
  std::size_t count;
};
struct MapHeader {
  std::size_t count;
};
// The extension's bytes without the type byte in front of them.
struct Timestamp {
  std::string_view body;
};
// A value that no field can hold, which can only be skipped.
struct Foreign {};

}  // namespace

struct RecordReader::Token {
  std::variant<Nil, bool, std::int64_t, double, std::string_view, ArrayHeader, MapHeader, Timestamp,
               Foreign>
      value;
};

// Lists the values as the parser meets them. Unlike the library's own tree, it sets no memory aside
// for items that are only announced.
class RecordReader::Tokenizer : public msgpack::null_visitor {
 public:
  explicit Tokenizer(std::vector<Token>& tokens) : tokens_(tokens) {}

  bool visit_nil() { return Add(Nil{}); }
  bool visit_boolean(bool value) { return Add(value); }
  bool visit_negative_integer(std::int64_t value) { return Add(value); }
  bool visit_positive_integer(std::uint64_t value) {
    // An unsigned value above INT64_MAX does not fit the int64 token, so it can be skipped but not
    // read.
    return value <= INT64_MAX ? Add(static_cast<std::int64_t>(value)) : Add(Foreign{});
  }
  bool visit_float32(float value) { return Add(double{value}); }
  bool visit_float64(double value) { return Add(value); }
  bool visit_str(const char* data, std::uint32_t size) { return Add(std::string_view(data, size)); }
  bool visit_bin(const char*, std::uint32_t) { return Add(Foreign{}); }
  bool visit_ext(const char* data, std::uint32_t size) {
    // The library counts the type byte in the size: a body of 4 bytes arrives as 5, type first.
    const bool isTimestamp = size > 0 && static_cast<std::int8_t>(*data) == kTimestampExtension;
    return isTimestamp ? Add(Timestamp{{data + 1, size - 1}}) : Add(Foreign{});
  }
  bool start_array(std::uint32_t count) { return Enter() && Add(ArrayHeader{count}); }
  bool start_map(std::uint32_t count) { return Enter() && Add(MapHeader{count}); }
  bool end_array() { return Leave(); }
  bool end_map() { return Leave(); }

 private:
  bool Add(auto value) {
    tokens_.push_back({value});
    return true;
  }
  // Returning false stops the parse, so nesting beyond the limit makes the constructor throw.
  bool Enter() { return ++depth_ <= kMaxNesting; }
  bool Leave() { return depth_-- > 0; }

  std::vector<Token>& tokens_;
  int depth_ = 0;
};

RecordReader::RecordReader(std::string_view bytes) {
  if (bytes.size() > kMaxBodyBytes) throw DecodeError("the data is too long");
  Tokenizer tokenizer(tokens_);
  if (!msgpack::parse(bytes.data(), bytes.size(), tokenizer)) {
    throw DecodeError("the data is malformed, cut short or nested too deeply");
  }
}

// Defined here because destroying tokens_ needs the complete Token, which the header only
// declares.
RecordReader::~RecordReader() = default;

const RecordReader::Token& RecordReader::Peek() const {
  if (next_ == tokens_.size()) throw DecodeError("the data ends early");
  return tokens_[next_];
}

template <class Kind>
Kind RecordReader::Take(const char* expected) {
  const Kind* value = std::get_if<Kind>(&Peek().value);
  if (!value) throw DecodeError(fmt::format("value {} is not {}", next_, expected));
  ++next_;
  return *value;
}

bool RecordReader::TryReadNil() {
  const bool isNil = std::holds_alternative<Nil>(Peek().value);
  if (isNil) ++next_;
  return isNil;
}

bool RecordReader::ReadBool() { return Take<bool>("a boolean"); }

int RecordReader::ReadInt() {
  const std::int64_t value = ReadInt64();
  if (!std::in_range<int>(value)) throw DecodeError("an integer is out of range");
  return static_cast<int>(value);
}

std::int64_t RecordReader::ReadInt64() { return Take<std::int64_t>("an integer"); }

double RecordReader::ReadDouble() {
  // A peer may pack 2.0 as the integer 2, so an integer token serves as well.
  if (std::holds_alternative<std::int64_t>(Peek().value)) return static_cast<double>(ReadInt64());
  return Take<double>("a number");
}

std::string_view RecordReader::ReadString() { return Take<std::string_view>("a string"); }

DateTime RecordReader::ReadTimestamp() {
  return DecodeTimestamp(Take<Timestamp>("a timestamp").body);
}

std::size_t RecordReader::ReadArrayHeader() { return Take<ArrayHeader>("an array").count; }

std::size_t RecordReader::ReadMapHeader() { return Take<MapHeader>("a map").count; }

void RecordReader::Skip(std::size_t count) {
  // Here count is the number of values still to pass, and a header adds its own items to it. For
  // an array of two integers it goes 1, 2, 1, 0, and next_ moves by three.
  for (; count > 0; --count, ++next_) {
    const auto& value = Peek().value;
    if (const auto* array = std::get_if<ArrayHeader>(&value)) count += array->count;
    if (const auto* map = std::get_if<MapHeader>(&value)) count += 2 * map->count;
  }
}

void RecordReader::Rewind(std::size_t position) {
  // A logic_error is no DecodeError, so code that catches bad data does not swallow this mistake
  // of the caller.
  if (position > next_) throw std::logic_error("a reader can only go back");
  next_ = position;
}

}  // namespace diraraz
