// A start record, as a resume save or a peer hands it over, is either refused or can be replayed,
// played to its end and saved again.
//
// Few changes to a compressed text survive unpacking, so an input may also be the record's bare
// bytes. Those begin with an array header, which is no Base64 letter.
#include "base/string_format.h"
#include "engine/random_game.h"
#include "fuzz/target.h"

namespace diraraz::fuzz {
namespace {

constexpr int kSeedGames = 24;
constexpr int kMostSeedMoves = 60;

std::optional<GM> Load(std::string_view input) {
  const bool isText = static_cast<unsigned char>(input.front()) < 0x80;
  try {
    const auto record = isText ? StringFormat::Deserialize<KyokuInit>(input)
                               : FromBytes<std::optional<KyokuInit>>(input);
    if (!record) return std::nullopt;
    GM gm(*record, Random(0));
    if (gm.Replay()) return gm;
  } catch (const DecodeError&) {
  }
  return std::nullopt;
}

}  // namespace

// First and second rounds under all sorts of rules: undealt, and saved after some moves.
std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (int seed = 0; seed < kSeedGames; ++seed) {
    Random random(seed);
    KyokuInit record = RandomGame(random);
    if (seed % 2 == 1) {
      GM first(record, random.Fork());
      PlayRandomly(first, random);
      record = first.CreateNextRoundKyokuInit().value();
    }
    if (seed % 3 != 0) record = SavedAfterRandomMoves(record, random, kMostSeedMoves);
    seeds.push_back(seed % 4 == 0 ? StringFormat::Serialize(record) : ToBytes(record));
  }
  return seeds;
}

void Run(std::string_view input) {
  std::optional<GM> gm = Load(input);
  if (!gm) return;

  Random random(0);
  PlayRandomly(*gm, random);
  Require(gm->roundEnd, "a round that is accepted can be played to its end");
  Require(gm->CreateNextRoundKyokuInit().has_value(), "no card is lost");

  const std::optional<GM> again = Load(ToBytes(gm->CreateReproductionKyokuInit()));
  Require(again && again->GetRoundEndPlayerData() == gm->GetRoundEndPlayerData(),
          "its save replays to the same result");
}

}  // namespace diraraz::fuzz
