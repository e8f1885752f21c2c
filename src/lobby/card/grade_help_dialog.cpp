/*
 * Fills the grade table from the lobby record through RoomCardRules, which decides texts and tones
 * while this code turns tones into colours. Rows are kept in a pool between calls, so each SetUp
 * hides them all and shows just those it refills.
 */
#include "lobby/card/grade_help_dialog.h"

#include <fmt/format.h>

#include "base/log.h"
#include "foundation/sprites/sprite_manager.h"
#include "lobby/card/room_card_rules.h"
#include "session/lobby_state.h"

namespace diraraz {
namespace {

// The colours of a rise, no change and a fall.
constexpr Color kUpColor{0xFFA928};
constexpr Color kNormalColor{0xFFFFFF, 230.0f / 255};
constexpr Color kDownColor{0x2BA3E7};

Color ToneColor(RoomCardRules::RankText::Tone tone) {
  switch (tone) {
    case RoomCardRules::RankText::Tone::Up:
      return kUpColor;
    case RoomCardRules::RankText::Tone::Down:
      return kDownColor;
    default:
      return kNormalColor;
  }
}

}  // namespace

void GradeHelpDialog::SetUp() {
  // Hiding comes before the data check, so a missing record leaves an empty table and not old
  // rows.
  for (const ui::View& row : pool_) row.SetActive(false);
  const auto& json = LobbyState::Get().OnlineJsonData;
  if (!json) return LogError("Non Data!!");
  std::size_t used = 0;
  for (const RoomCardRules::GradeHelpRow& data :
       RoomCardRules::GradeHelpRows(json->mstGradeDtoList)) {
    if (used == pool_.size()) pool_.push_back(node_.Instantiate(content_));
    // Bound only after the pool has grown, because push_back may move the vector's elements.
    const ui::View& row = pool_[used++];
    row.Image("image").SetPicture(SpriteManager::GetGradeSprite(data.id));
    row.Label("need").SetText(data.need);
    for (int place = 0; place < 4; ++place) {
      const ui::Label label = row.Label(fmt::format("p{}", place + 1));
      label.SetText(data.points[place].text);
      label.SetColor(ToneColor(data.points[place].tone));
    }
    row.SetActive(true);
  }
}

}  // namespace diraraz
