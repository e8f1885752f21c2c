#include "table/effects/cut_in_draw_ahead.h"

#include <algorithm>
#include <iterator>

#include "foundation/sprites/sprite_manager.h"
#include "platform/ui/stage.h"
#include "table/diraraz_manager.h"
#include "table/effects/board_effect_anime.h"
#include "table/effects/board_effect_display.h"

namespace diraraz {
namespace {

// As the cut-ins' views draw them on a tall table.
constexpr Vec2 kLogoSize{396, 176};
constexpr Vec2 kFinishLogoSize{360, 180};
constexpr Vec2 kSeatFinishLogoSize{120, 60};

// Each asks for a worker of its own, so a frame starts only a few.
constexpr int kAsksPerFrame = 2;

}  // namespace

CutInDrawAhead::CutInDrawAhead(DirarazManager& director, ui::View cutIns)
    : director_(director), cutIns_(std::move(cutIns)), opening_(Opening()) {}

std::vector<CutInDrawAhead::Picture> CutInDrawAhead::PicturesOf(BoardEventType type) {
  using enum BoardEffectAnime::EffectType;
  switch (BoardEffectAnime::ToEffectType(type)) {
    case Start:
      return {{"logos/cutin_start", kLogoSize}};
    case Fall:
      return {{"logos/cutin_fall", kLogoSize}};
    case Revolution:
      return {{"logos/cutin_revolution", kLogoSize},
              {BoardEffectDisplay::ClothSprite(true), BoardEffectDisplay::ClothSize(), false}};
    case ReversalRevolution:
      return {{"logos/cutin_counter_revolution", kLogoSize}};
    case Finish: {
      const std::string logo =
          "logos/finish_" + std::to_string(static_cast<int>(type) -
                                           static_cast<int>(BoardEventType::FinishGreatPoor));
      return {{logo, kFinishLogoSize}, {logo, kSeatFinishLogoSize, false}};
    }
    case Normal: {
      std::string logo = SpriteManager::GetLogoSprite(static_cast<int>(type));
      if (logo.empty()) return {};
      return {{std::move(logo), kLogoSize}};
    }
    // These turn the cloth as well.
    case OtherRevolution: {
      std::string logo = SpriteManager::GetLogoSprite(static_cast<int>(type));
      if (logo.empty()) return {};
      return {{std::move(logo), kLogoSize},
              {BoardEffectDisplay::ClothSprite(true), BoardEffectDisplay::ClothSize(), false}};
    }
    default:
      return {};
  }
}

// A round opens with the exchange's cut-in, where it has an exchange, and then the start's; the
// cloth of a revolution turns as soon as its move shows, in the frame that the engine reports it.
std::vector<CutInDrawAhead::Picture> CutInDrawAhead::Opening() {
  std::vector<Picture> pictures;
  for (const BoardEventType type :
       {BoardEventType::GameStart, BoardEventType::ChangeCard, BoardEventType::Revolution}) {
    std::ranges::move(PicturesOf(type), std::back_inserter(pictures));
  }
  return pictures;
}

void CutInDrawAhead::Update() {
  int asks = 0;
  const float figureScale = cutIns_.GetFloat("figureScale");
  const auto ask = [&](const Picture& picture) {
    if (Ask(picture, figureScale)) ++asks;
    return asks < kAsksPerFrame;
  };
  for (const Picture& picture : opening_) {
    if (!ask(picture)) return;
  }
  if (!director_.HasEngine()) return;
  for (const OutPut& record : director_.Engine().output) {
    if (!record.boardEvent) continue;
    for (const BoardEventType type : record.boardEvent->type) {
      for (const Picture& picture : PicturesOf(type)) {
        if (!ask(picture)) return;
      }
    }
  }
}

// True when it set a worker going. A figure is asked for at the size that the cut-ins show it at
// now, and again after a resize that changes it.
bool CutInDrawAhead::Ask(const Picture& picture, float figureScale) {
  Picture shown = picture;
  if (shown.figure) shown.size = shown.size * figureScale;
  const bool asked = std::ranges::any_of(asked_, [&shown](const Picture& earlier) {
    return earlier.name == shown.name && earlier.size == shown.size;
  });
  if (asked) return false;
  asked_.push_back(shown);
  return ui::Stage::DrawPictureAhead(shown.name, shown.size);
}

}  // namespace diraraz
