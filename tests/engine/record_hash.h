// A hash of records and moves, for the tests that pin what seeded rounds give.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/record_codec.h"
#include "engine/output.h"

namespace diraraz {

// FNV-1a over the text of the records, so that a hash is the same on every machine.
class RecordHash {
 public:
  // Each text ends with a separator, so that no two lists of texts hash alike by running together.
  void Add(std::string_view text) {
    for (const char c : text) Mix(c);
    Mix('|');
  }
  void Add(char c) { Add(std::string_view(&c, 1)); }

  void Add(const std::vector<Command>& moves) {
    for (const Command& move : moves) Add(move.ToString());
    Add(';');
  }

  void Add(const OutPut& record) {
    if (record.state) Add(ToString(*record.state));
    Add(record.command);
    if (record.givenTo) Add(fmt::format("given {}", *record.givenTo));
    Add(record.receiver);
    Add(record.nextAutoCommand);
    if (record.boardEvent) {
      Add(fmt::format("event {}", record.boardEvent->value));
      for (const BoardEventType type : record.boardEvent->type) Add(static_cast<char>(type));
    }
    if (record.log) Add(fmt::format("log {} {}", record.log->isError, record.log->message));
    Add(fmt::format("wait {}", record.serverEffectWait));
    if (const auto& end = record.roundEndData) {
      Add(fmt::format("end {}", end->shukyoku));
      Add(ToBytes(end->reproductionKyokuInit));
      if (end->nextKyokuInit) Add(ToBytes(*end->nextKyokuInit));
    }
  }

  std::uint64_t Value() const { return hash_; }

 private:
  void Mix(char c) {
    hash_ ^= static_cast<unsigned char>(c);
    hash_ *= 0x100000001B3;
  }

  std::uint64_t hash_ = 0xCBF29CE484222325;
};

}  // namespace diraraz
