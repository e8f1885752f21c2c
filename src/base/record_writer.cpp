/*
 * Appends each value to bytes_ as soon as it is written, through a msgpack packer or, for floats,
 * by hand. A header only announces its count, so the caller must follow it with exactly that many
 * values.
 */
#include "base/record_writer.h"

#include <bit>

#include <msgpack/pack.hpp>

#include "base/big_endian.h"
#include "base/date_time.h"
#include "base/timestamp.h"

namespace diraraz {
namespace {

constexpr char kFloat32 = '\xCA';
constexpr char kFloat64 = '\xCB';

// A packer that appends to a string.
class Packer {
 public:
  explicit Packer(std::string& bytes) : bytes_(bytes) {}
  msgpack::packer<Packer>* operator->() { return &packer_; }
  void write(const char* data, std::size_t size) { bytes_.append(data, size); }

 private:
  std::string& bytes_;
  // Refers to this very object, so a Packer must stay where it was built.
  msgpack::packer<Packer> packer_{*this};
};

}  // namespace

void RecordWriter::WriteNil() { Packer(bytes_)->pack_nil(); }

void RecordWriter::WriteBool(bool value) {
  Packer packer(bytes_);
  value ? packer->pack_true() : packer->pack_false();
}

void RecordWriter::WriteInt(std::int64_t value) { Packer(bytes_)->pack_int64(value); }

// The library packs a whole number such as 2.0 as an integer, which peers refuse for a float.
void RecordWriter::WriteFloat(float value) {
  // The type byte goes first and the bits follow, so 2.0 becomes CA 40 00 00 00.
  bytes_ += kFloat32;
  AppendBigEndian(bytes_, std::bit_cast<std::uint32_t>(value));
}

void RecordWriter::WriteDouble(double value) {
  bytes_ += kFloat64;
  AppendBigEndian(bytes_, std::bit_cast<std::uint64_t>(value));
}

void RecordWriter::WriteString(std::string_view value) {
  // pack_str writes only the length header, and the characters must follow at once.
  Packer(bytes_)->pack_str(static_cast<std::uint32_t>(value.size()));
  bytes_ += value;
}

void RecordWriter::WriteTimestamp(DateTime utc) {
  const std::string body = EncodeTimestamp(utc);
  // Likewise only the length and type, with the body to follow.
  Packer(bytes_)->pack_ext(body.size(), kTimestampExtension);
  bytes_ += body;
}

void RecordWriter::WriteArrayHeader(std::size_t count) {
  Packer(bytes_)->pack_array(static_cast<std::uint32_t>(count));
}

void RecordWriter::WriteMapHeader(std::size_t count) {
  Packer(bytes_)->pack_map(static_cast<std::uint32_t>(count));
}

}  // namespace diraraz
