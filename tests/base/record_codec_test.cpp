/*
 * Holds the record codec to exact MessagePack bytes, so that a change in the wire form shows up.
 * ExpectForm checks a value in both directions, while DecodeHex alone covers input that the writer
 * itself would not produce. The sample records below mix the field kinds: inherited, unused,
 * nil-tolerant and shared. The last cases feed broken, deep, oversized and randomly damaged input,
 * for which DecodeError is the only exception allowed.
 */
#include "base/record_codec.h"

#include <array>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "base/input_limits.h"
#include "base/ordered_map.h"
#include "base/random.h"
#include "hex.h"

namespace diraraz {
namespace {

enum class Colour : std::int8_t { None = -1, Red, Blue };

// The defaults differ from zero and empty on purpose of the tests: they tell a field left at its
// default from one that was zeroed. Fields leaves out local, so it is neither written nor read.
struct Row {
  int id = -1;
  std::string name = "new";
  int local = 7;

  static void Fields(auto& self, auto&& visit) { visit(self.id, self.name); }
  bool operator==(const Row&) const = default;
};

struct Envelope {
  std::optional<std::string> error;

  static void Fields(auto& self, auto&& visit) { visit(self.error); }
};

struct Reply : Envelope {
  Colour colour = Colour::None;
  std::vector<Row> rows;
  Row best;
  std::shared_ptr<const Row> mine;

  static void Fields(auto& self, auto&& visit) {
    // This Fields hides the one of the base, so the base's keys have to be visited by hand, and
    // first, as the position in the array is the key.
    Envelope::Fields(self, visit);
    // With the error in front this makes six keys: error, colour, an unused one, rows, best and
    // mine.
    visit(self.colour, kUnusedKey, SkipNil(self.rows), NilAsDefault(self.best), self.mine);
  }
};

// Kept as one number, and sent as its two digits.
struct Digits {
  int value = 0;

  void WriteTo(RecordWriter& writer) const { EncodeFields(writer, value / 10, value % 10); }
  void ReadFrom(RecordReader& reader) {
    int tens = 0;
    // The second digit lands in value first and the tens are added after: 04 02 gives 2 + 40 = 42.
    DecodeFields(reader, tens, value);
    value += tens * 10;
  }
  bool operator==(const Digits&) const = default;
};

template <class T>
void ExpectForm(const T& value, std::string_view hex) {
  EXPECT_EQ(ToHex(ToBytes(value)), hex);
  EXPECT_TRUE(DecodeHex<T>(hex) == value) << hex;
}

TEST(RecordCodec, IntegersTakeTheirShortestForm) {
  // The cases sit where a shorter form ends: 127 and −32 still fit one byte, 128 and −33 need a
  // prefix. Positive numbers take the unsigned forms.
  const std::pair<std::int64_t, const char*> cases[] = {{127, "7F"},
                                                        {128, "CC 80"},
                                                        {256, "CD 01 00"},
                                                        {65536, "CE 00 01 00 00"},
                                                        {-32, "E0"},
                                                        {-33, "D0 DF"},
                                                        {-129, "D1 FF 7F"},
                                                        {-32769, "D2 FF FF 7F FF"},
                                                        {1LL << 32, "CF 00 00 00 01 00 00 00 00"}};
  for (const auto& [value, hex] : cases) ExpectForm(value, hex);
  // The reader accepts a longer form than needed, here eight bytes for 5.
  EXPECT_EQ(DecodeHex<int>("D3 00 00 00 00 00 00 00 05"), 5);
}

TEST(RecordCodec, ValuesMatchHandWrittenBytes) {
  ExpectForm(2.0f, "CA 40 00 00 00");
  ExpectForm(2.0, "CB 40 00 00 00 00 00 00 00");
  ExpectForm(Colour::None, "FF");
  ExpectForm(std::string("あ"), "A3 E3 81 82");
  ExpectForm(std::vector<bool>{true, false}, "92 C3 C2");
  ExpectForm(std::array{1, 2}, "92 01 02");
  ExpectForm(OrderedMap<int, int>{{5, 1}, {2, 3}}, "82 05 01 02 03");
  // A span travels as its ticks: 00 98 96 80 is 10,000,000, one second in steps of 100 ns.
  ExpectForm(TimeSpan::FromSeconds(1), "CE 00 98 96 80");
  ExpectForm(std::vector{Digits{42}}, "91 92 04 02");
  EXPECT_EQ(DecodeHex<float>("02"), 2.0f);
  // A double beyond what a float holds.
  EXPECT_EQ(DecodeHex<float>("CB 7F EF FF FF FF FF FF FF"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(DecodeHex<float>("CB FF EF FF FF FF FF FF FF"),
            -std::numeric_limits<float>::infinity());
}

TEST(RecordCodec, TimestampsTakeTheShortestOfThreeForms) {
  const DateTime second(1970, 1, 1, 0, 0, 1);
  ExpectForm(second, "D6 FF 00 00 00 01");
  // The eight bytes hold nanoseconds in the upper 30 bits and seconds in the lower 34. One tick is
  // 100 ns, and 100 shifted by two bits is 400, or 01 90.
  ExpectForm(second + TimeSpan::FromTicks(1), "D7 FF 00 00 01 90 00 00 00 01");
  // Times before 1970 need the twelve-byte form: four bytes of nanoseconds, then signed seconds,
  // here −62,135,596,800.
  ExpectForm(DateTime::Min(), "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00");
  EXPECT_EQ(FromBytes<DateTime>(ToBytes(DateTime::Max())), DateTime::Max());
}

TEST(RecordCodec, NilIsApartFromEmptyOnlyWhereTheFieldCanTell) {
  ExpectForm(std::optional<std::string>(), "C0");
  ExpectForm(std::optional<std::string>(""), "A0");
  EXPECT_EQ(DecodeHex<std::string>("C0"), "");
  EXPECT_TRUE(DecodeHex<std::vector<int>>("C0").empty());
  EXPECT_TRUE((DecodeHex<OrderedMap<int, int>>("C0").empty()));
}

TEST(RecordCodec, ADerivedRecordBeginsWithItsBase) {
  Reply reply;
  reply.rows = {{1, "a"}};
  reply.best = {2, ""};
  // Read as six items: nil error, FF for None, nil for the unused key, one row, best with id 2 and
  // an empty name, and nil for the null pointer.
  EXPECT_EQ(ToHex(ToBytes(reply)), "96 C0 FF C0 91 92 01 A1 61 92 02 A0 C0");
}

TEST(RecordCodec, UnusedKeysNilRowsAndExtraItemsAreSkipped) {
  const auto reply =
      DecodeHex<Reply>("97 A1 65 01 81 01 92 C4 01 00 C0 92 C0 93 01 A0 91 05 C0 91 09 C3");
  EXPECT_EQ(reply.error, "e");
  EXPECT_EQ(reply.colour, Colour::Blue);
  EXPECT_EQ(reply.rows, (std::vector<Row>{{1, ""}}));
  // Nil gives the defaults, id −1 and "new", unlike the missing keys of the next test, which are
  // zeroed.
  EXPECT_EQ(reply.best, Row());
  ASSERT_TRUE(reply.mine);
  EXPECT_EQ(reply.mine->id, 9);
}

TEST(RecordCodec, AShortArrayZeroesTheMissingKeysOnly) {
  EXPECT_EQ(DecodeHex<Row>("90"), (Row{.id = 0, .name = "", .local = 7}));
  EXPECT_EQ((DecodeHex<std::array<int, 2>>("91 05")), (std::array{5, 0}));
}

TEST(RecordCodec, BadDataIsADecodeError) {
  // Among these are a row cut short, wrong types, 2^31 for an int, and lengths of about four
  // billion with hardly a byte behind them.
  for (const char* hex : {"", "C0", "C1", "92 01", "91 A0", "91 C0", "91 CE 80 00 00 00",
                          "91 CF FF FF FF FF FF FF FF FF", "DD FF FF FF FF", "DF FF FF FF FF",
                          "92 01 DB FF FF FF FF 61", "93 01 A0 C9 FF FF FF FF 01"}) {
    EXPECT_THROW(DecodeHex<Row>(hex), DecodeError) << hex;
  }
  EXPECT_THROW(DecodeHex<Colour>("CC 80"), DecodeError);
  EXPECT_THROW(DecodeHex<DateTime>("C7 0C FF 00 00 00 00 7F FF FF FF FF FF FF FF"), DecodeError);
}

TEST(RecordCodec, NestingAndSizeAreBounded) {
  // 0x91 opens an array of one item, so this builds depth arrays around a single 1.
  const auto nested = [](int depth) { return std::string(depth, '\x91') + '\x01'; };
  EXPECT_NO_THROW(RecordReader(nested(kMaxNesting)).Skip());
  // The constructor alone must throw, before a value is read.
  EXPECT_THROW(RecordReader(nested(kMaxNesting + 1)), DecodeError);
  // The 99 empty lists lie side by side, and siblings do not add to the depth.
  EXPECT_NO_THROW(
      FromBytes<std::vector<std::vector<int>>>(ToBytes(std::vector<std::vector<int>>(99))));
  // The text alone fills the limit; its length prefix takes the body beyond it.
  EXPECT_THROW(FromBytes<std::string>(ToBytes(std::string(kMaxBodyBytes, 'x'))), DecodeError);
}

TEST(RecordCodec, DamagedBytesRaiseNothingButDecodeErrors) {
  const std::string sound = FromHex("96 A1 65 01 81 01 D6 FF 00 00 00 01 91 92 01 A0 92 02 A0 C0");
  Random random(1);
  int refused = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string bytes = sound;
    // Pick returns a reference into the string, so this overwrites a byte in place. Both picks may
    // hit the same one.
    for (int i = 0; i < 2; ++i) random.Pick(bytes) = static_cast<char>(random.Below(256));
    try {
      // Some damage still decodes, which is fine; another type of exception would escape the catch
      // and fail the test.
      FromBytes<Reply>(bytes);
    } catch (const DecodeError&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace diraraz
