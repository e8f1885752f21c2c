/*
 * Tests the text form of a record: its codec bytes, deflated without a zlib frame, then written as
 * Base64. Input that fails at one of these layers has to end in a DecodeError.
 */
#include "base/string_format.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/input_limits.h"
#include "hex.h"

namespace diraraz {
namespace {

using Numbers = std::vector<int>;

TEST(StringFormat, ARecordAndItsAbsenceComeBack) {
  Numbers numbers;
  // The largest square, 29,999², is 899,940,001 and fits an int.
  for (int i = 0; i < 30'000; ++i) numbers.push_back(i * i);
  EXPECT_EQ(StringFormat::Deserialize<Numbers>(StringFormat::Serialize(numbers)), numbers);
  EXPECT_EQ(StringFormat::Deserialize<Numbers>(StringFormat::Serialize(std::optional<Numbers>())),
            std::nullopt);
}

TEST(StringFormat, ReadsTheStreamOfAnotherCompressor) {
  // One final stored block: 01, the length 3, its complement, then the array of 1 and 2
  // uncompressed.
  const std::string storedBlock = FromHex("01 03 00 FC FF 92 01 02");
  EXPECT_EQ(StringFormat::Deserialize<Numbers>(ToBase64(storedBlock)), (Numbers{1, 2}));
}

TEST(StringFormat, RefusesAllElse) {
  const std::string sound = StringFormat::Serialize(Numbers{1, 2});
  // The same block between a zlib header and an Adler-32 checksum.
  const std::string zlibFramed = FromHex("78 01 01 03 00 FC FF 92 01 02 01 BD 00 96");
  const std::string cutShort = FromHex("01 03 00 FC FF 92 01");
  for (const std::string& text :
       {std::string(), sound + "あ", ToBase64("plain words"), ToBase64(zlibFramed),
        ToBase64(cutShort), StringFormat::Serialize(std::string("no list"))}) {
    EXPECT_THROW(StringFormat::Deserialize<Numbers>(text), DecodeError) << text;
  }
}

TEST(StringFormat, InflatesNoFurtherThanTheLimit) {
  const auto inflate = [](std::size_t size) {
    return StringFormat::StringToBytes(StringFormat::BytesToString(std::string(size, 'x'))).size();
  };
  // The limit itself is still allowed; one byte more is refused.
  EXPECT_EQ(inflate(kMaxInflatedBytes), kMaxInflatedBytes);
  EXPECT_THROW(inflate(kMaxInflatedBytes + 1), DecodeError);
}

}  // namespace
}  // namespace diraraz
