// Synthesises the app's music and sound effects as WAV files. The build runs it and embeds them.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "effects.h"
#include "music.h"
#include "wav.h"

namespace diraraz::soundgen {
namespace {

// The name becomes the file name, without its extension, so renaming an entry renames the file
// that is written. A new sound needs only a line here.
constexpr struct {
  const char* name;
  Stereo (*make)();
} kSounds[] = {
    {"briefing", Briefing},
    {"game", Game},
    {"button", Button},
    {"card", Card},
    {"coin", Coin},
    {"flowcard", FlowCard},
    {"givecard", GiveCard},
    {"logo", Logo},
    {"logo2", Logo2},
    {"result", Result},
    {"card_effect", CardEffect},
    {"card_trade", CardTrade},
    {"pass", Pass},
    {"count", Count},
};

// Makes and writes one sound at a time, so files finished before an exception stay in the folder.
void WriteSounds(const char* folder) {
  for (const auto& [name, make] : kSounds) WriteWav(fmt::format("{}/{}.wav", folder, name), make());
}

}  // namespace
}  // namespace diraraz::soundgen

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: soundgen FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    diraraz::soundgen::WriteSounds(argv[1]);
  } catch (const std::exception& error) {
    // Also reports a score that does not fit its section, which Perform throws.
    fmt::print(stderr, "soundgen: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
