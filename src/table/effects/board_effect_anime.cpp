/*
 * Turns a board event into one cut-in. `SetUp` finds the event's kind, turns away what should not
 * show, lets `Prepare` fill in the view, and only then replaces the cut-in on show and starts
 * `Play` as a routine, whose handle answers `IsAnime`. The views are built from templates on first
 * use and kept in arrays indexed by enum value, so `kTemplateNames` must keep the order of
 * `EffectType`.
 */
#include "table/effects/board_effect_anime.h"

#include "engine/time_setting.h"
#include "foundation/sprites/sprite_manager.h"
#include "table/field/field_host.h"

namespace diraraz {
namespace {

using EffectType = BoardEffectAnime::EffectType;

// By `EffectType`.
constexpr std::string_view kTemplateNames[] = {
    "round",      "start",           "normal", "ban", "fall", "reversalRevolution",
    "revolution", "otherRevolution", "finish"};

// While the host skips, `SetUp` refuses the other kinds, so the table has no cut-in of theirs to
// wait for.
bool ShowsWhileSkipping(EffectType kind) {
  return kind == EffectType::Round || kind == EffectType::Start || kind == EffectType::Finish;
}

// Relies on the finish events standing in the same order as the jobs: `FinishGreatPoor` itself
// gives 0, the event after it 1, and so on. `ToEffectType` lets only that range through as a
// finish.
Job JobOfFinish(BoardEventType type) {
  return Job{static_cast<int>(type) - static_cast<int>(BoardEventType::FinishGreatPoor)};
}

}  // namespace

BoardEffectAnime::BoardEffectAnime(ui::View view, FieldHost& host)
    : friendBonusPopUp(view.Template("bonusPopUp")), host_(host), view_(std::move(view)) {}

// All refusals come before the running cut-in is stopped, so a false leaves that one playing
// undisturbed.
bool BoardEffectAnime::SetUp(BoardEventType type, int value, std::string_view text,
                             bool isOpenBonusPopUp) {
  const float seconds = TimeSetting::BoardEffectTime(type);
  const EffectType kind = ToEffectType(type);
  if (seconds <= 0 || (host_.CpuSkipMode() && !ShowsWhileSkipping(kind))) return false;
  if (!Prepare(type, value, text)) return false;

  // Nobody waits for the round's title, so its last frames may meet the next cut-in.
  running_.Stop();
  // The stopped routine no longer reaches its own hiding line, so its view is hidden here.
  // `shown_` is empty before the first cut-in.
  if (shown_) shown_.SetActive(false);

  shown_ = EffectTypeObje(kind);
  running_ = StartRoutine(*this, Play(seconds, isOpenBonusPopUp));
  host_.PlaySeGame(Sound::Name::logo);
  return true;
}

// `shown_` is read again after the wait. It is still the same view then, because `SetUp` stops
// this routine before it puts another one there. A routine that is stopped early does not open the
// bonus pop-up either.
Routine BoardEffectAnime::Play(float seconds, bool isOpenBonusPopUp) {
  shown_.Set("seconds", seconds);
  const RoutineHandle clip = shown_.Animator().Play("Play");
  shown_.SetActive(true);
  co_await clip;
  shown_.SetActive(false);
  if (isOpenBonusPopUp) friendBonusPopUp->Show();
}

// Fills in what varies from one event to the next. `playerId` is the `value` of `SetUp` and
// matters only to a ban and a finish; `text` matters only to a round. The kinds under `default`
// have nothing to fill in and always go ahead.
bool BoardEffectAnime::Prepare(BoardEventType type, int playerId, std::string_view text) {
  switch (const EffectType kind = ToEffectType(type)) {
    case EffectType::Round:
      EffectTypeObje(kind).Label("roundText").SetRichText(text);
      return true;
    case EffectType::Ban:
      EffectTypeObje(kind).Label("banText").SetText(GetBanString(host_.GetBanType(playerId)));
      return true;
    case EffectType::Normal:
    case EffectType::OtherRevolution:
      return PrepareLogo(type);
    case EffectType::Finish:
      return PrepareFinish(playerId, JobOfFinish(type));
    default:
      return true;
  }
}

// An event without a logo has no cut-in: the false passes through `Prepare` and makes `SetUp`
// return false as well.
bool BoardEffectAnime::PrepareLogo(BoardEventType type) {
  const std::string logo = SpriteManager::GetLogoSprite(static_cast<int>(type));
  if (logo.empty()) return false;
  EffectTypeObje(ToEffectType(type)).Set("logo", logo);
  return true;
}

// The cut-in flies to the seat, whose own logo shows as it lands.
bool BoardEffectAnime::PrepareFinish(int playerId, Job job) {
  // The seat must have its logo before the position is read below, since that position is where
  // the cut-in flies to. Without such a seat there is no target, and so no cut-in.
  if (!NextJobLogoSetUp(playerId, job)) return false;
  const ui::View& logo = PlayerFinishLogoObje(job);
  logo.Animator().Play("Land");

  const ui::View& cutIn = EffectTypeObje(EffectType::Finish);
  cutIn.Set("job", static_cast<int>(job));
  // The logo's place on the canvas is converted to the cut-in's own coordinates, as the two views
  // have different parents.
  cutIn.Child("seat").SetPosition(cutIn.ToLocal(logo.CanvasPosition()));
  return true;
}

// `IsKnown` has to come first, because the job is used as an array index on the right-hand side.
bool BoardEffectAnime::NextJobLogoSetUp(int playerId, Job job) {
  return IsKnown(job) && host_.SetNextJobLogoObje(playerId, PlayerFinishLogoObje(job));
}

// Later calls return the same instance, so what `Prepare` sets on it is still there when `SetUp`
// shows it.
const ui::View& BoardEffectAnime::EffectTypeObje(EffectType kind) {
  const auto index = static_cast<std::size_t>(kind);
  ui::View& cutIn = effectTypeObje_[index];
  if (!cutIn) cutIn = view_.Template(kTemplateNames[index]).Instantiate();
  return cutIn;
}

// There is one logo for each job, not for each player: asking again for the same job gives the
// view that an earlier seat received. The job is not checked here, so callers must have passed
// `IsKnown`.
const ui::View& BoardEffectAnime::PlayerFinishLogoObje(Job job) {
  ui::View& logo = playerFinishLogoObjes_[static_cast<std::size_t>(job)];
  if (!logo) {
    logo = view_.Template("finishLogo").Instantiate();
    logo.Set("job", static_cast<int>(job));
  }
  return logo;
}

EffectType BoardEffectAnime::ToEffectType(BoardEventType type) {
  using enum BoardEventType;
  // Needs the finish events to be contiguous in `BoardEventType`, from the poorest to the richest.
  if (type >= FinishGreatPoor && type <= FinishGreatMillionaire) return EffectType::Finish;
  // clang-format off
  switch (type) {
    case RoundStart:         return EffectType::Round;
    case GameStart:          return EffectType::Start;
    case Ban:                return EffectType::Ban;
    case Fall:               return EffectType::Fall;
    case Reversalrevolution: return EffectType::ReversalRevolution;
    case Revolution:         return EffectType::Revolution;
    case Coupdetat: case Omen: case RevolutionThreeSeven:
                             return EffectType::OtherRevolution;
    // Includes events that have nothing to show; `PrepareLogo` sorts those out by their missing
    // logo.
    default:                 return EffectType::Normal;
  }
  // clang-format on
}

std::string_view BoardEffectAnime::GetBanString(BanType type) {
  using enum BanType;
  // clang-format off
  switch (type) {
    case BanStrongCard:   return "２あがり禁止";
    case BanEightCut:     return "８切りあがり禁止";
    case BanJoker:        return "Jokerあがり禁止";
    case BanSpadeThree:   return "スペ３あがり禁止";
    case BanTwelveBomber: return "12ボンバーあがり禁止";
    case BanElevenBack:   return "11バックあがり禁止";
    case BanSevenSend:    return "７渡しあがり禁止";
    case BanTenThrow:     return "10捨てあがり禁止";
    default:              return "";
  }
  // clang-format on
}

}  // namespace diraraz
