// The names of the app's sounds. Each enumerator is spelt like the clip that it stands for.
#pragma once

#include <string_view>

namespace diraraz::Sound {

enum class Name {
  briefing,     // Music of the menus.
  game,         // Music of the table.
  button,       // A control is clicked.
  card,         // Cards are laid or taken.
  coin,         // Coins come in.
  flowcard,     // The field is cleared.
  givecard,     // The deal.
  logo,         // A cut-in.
  result,       // The final result.
  card_effect,  // Laid cards set off an effect.
  card_trade,   // A card is selected or exchanged.
  pass,         // A seat passes or is skipped.
  count,        // Points count up.
  logo2,        // A grander cut-in.
};

inline constexpr int kCount = static_cast<int>(Name::logo2) + 1;

std::string_view ToString(Name name);

constexpr bool IsMusic(Name name) { return name == Name::briefing || name == Name::game; }

}  // namespace diraraz::Sound
