/*
 * Lists a picture for each state in force and gives the list to a carousel, which calls
 * `UpdateLayout` with the one whose turn it is.
 */
#include "table/effects/board_effect_status.h"

#include "engine/gm.h"

namespace diraraz {
namespace {

// The carousel keeps views of these names, not copies, so they must outlive it, as literals do.
constexpr std::string_view kRevolutionSprite = "table/status_revolution";
constexpr std::string_view kElevenBackSprite = "table/status_eleven_back";
constexpr std::string_view kElevenBackPowerfulSprite = "table/status_eleven_back_powerful";
constexpr std::string_view kOmenSprite = "table/status_omen";
constexpr std::string_view kDownNumberSprite = "table/status_down_number";

Carousel::Entries SpritesOf(const Effect& effect) {
  Carousel::Entries sprites;
  if (effect.isRevolution) sprites.push_back(kRevolutionSprite);
  // The powerful 11-back takes the place of the plain one: with a revolution and both flags set,
  // the list has two entries, not three.
  if (effect.isElevenBackPowerful) {
    sprites.push_back(kElevenBackPowerfulSprite);
  } else if (effect.isElevenBack) {
    sprites.push_back(kElevenBackSprite);
  }
  if (effect.omen) sprites.push_back(kOmenSprite);
  if (effect.downNumberBound) sprites.push_back(kDownNumberSprite);
  return sprites;
}

}  // namespace

BoardEffectStatus::BoardEffectStatus(ui::View indicators)
    : badge_(indicators.Child("statusBadge")),
      sprites_([this](std::string_view sprite) { UpdateLayout(sprite); }) {}

void BoardEffectStatus::SetUp(const GM& gM) { sprites_.Set(SpritesOf(gM.effect)); }

void BoardEffectStatus::UpdateLayout(std::string_view sprite) const {
  badge_.Set("picture", sprite);
  // The carousel passes an empty name when no state is in force, and the badge then disappears.
  badge_.SetActive(!sprite.empty());
}

}  // namespace diraraz
