/*
 * Binds the controls of the debug scene to the tools and services that they try out. The switches
 * keep no state here: a toggle flips the value in the class that owns it, then LayoutUpdate reads
 * the values back into the widgets. Readings of replay texts take their input from InputText and
 * answer in the log, from where EchoInformation repeats them on standard error.
 */
#include "debug/debug_setting.h"

#include <cstdio>

#include "base/log.h"
#include "debug/command/command_debug_manager.h"
#include "debug/debug_reproduction.h"
#include "debug/diraraz_debug_manager.h"
#include "debug/hand/hand_debug_manager.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/widgets/debug_object.h"
#include "foundation/widgets/tap_anime_controller.h"
#include "platform/os/clipboard.h"
#include "platform/scene/app.h"
#include "platform/store/prefs.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/adjust_event_controller.h"

namespace diraraz {
namespace {

// A fixed wait counted in frames, so its length follows the frame rate: at 60 frames a second, 240
// frames are 4 seconds.
constexpr int kInterstitialLoadFrames = 240;

// Any thread may log.
void EchoInformation(LogLevel level, std::string_view line) {
  if (level != LogLevel::Info) return;
  // The line gets its break before a single fwrite, whose lock on the stream keeps the lines of
  // different threads from mixing.
  const std::string text = fmt::format("info: {}\n", line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

struct ReplayButton {
  const char* name;
  DebugReproduction::Type type;
};

constexpr ReplayButton kReplayButtons[] = {
    {"reproductionResume", DebugReproduction::Type::Resume},
    {"reproductionFromDeal", DebugReproduction::Type::FromDeal},
    {"reproductionHoldBack", DebugReproduction::Type::HoldBack},
};

}  // namespace

DebugSetting::DebugSetting() : echo_(EchoInformation) {
  BindButtons();
  App::BackPressed().Subscribe(*this, [] {
    // The back key leaves for the title only when there was no dialog to close.
    if (!DialogOpenClose::CloseFrontmost()) Title();
  });
}

void DebugSetting::Start() {
  DebugObject::Mark(root_);
  LayoutUpdate();
}

void DebugSetting::BindButtons() {
  view_.Button("back").OnClick(*this, Title);
  view_.Button("debugModeOff").OnClick(*this, DebugModeOFF);
  commandDebugButton_.OnToggled(*this, [this](bool) { ChangeCommandDebug(); });
  handDebugButton_.OnToggled(*this, [this](bool) { ChangeHandDebug(); });
  tapAnimeButton_.OnToggled(*this, [this](bool) { ChangeTapAnime(); });

  view_.Button("paste").OnClick(*this, [this] { Paste(); });
  for (const ReplayButton& button : kReplayButtons) {
    view_.Button(button.name).OnClick(*this, [this, type = button.type] {
      Reproduction(static_cast<int>(type));
    });
  }
  view_.Button("kyokuInitRename").OnClick(*this, [this] { KyokuInitRename(); });
  view_.Button("ruleDiffToString").OnClick(*this, [this] { RuleDiffToString(); });
  view_.Button("prefsDeleteAll").OnClick(*this, PrefsDeleteAll);
  view_.Button("appsFlyerTest").OnClick(*this, [this] { AppsFlyerTest(); });
  view_.Button("mediationDebuggerTest").OnClick(*this, [this] { mediationDebugger_.Open(); });

  using enum ForcedAdNetwork;
  view_.Button("adMobRewardPlay").OnClick(*this, [this] { RewardPlay(AdMob, "AdMobRewardPlay"); });
  view_.Button("applovinRewardPlay").OnClick(*this, [this] {
    RewardPlay(Max, "ApplovinRewardPlay");
  });
  view_.Button("admobInterstitialPlay").OnClick(*this, [this] { InterstitialPlay(AdMob); });
  view_.Button("applovinInterstitialPlay").OnClick(*this, [this] { InterstitialPlay(Max); });
}

void DebugSetting::LayoutUpdate() const {
  if (!DirarazDebugManager::DebugMode()) return;
  commandDebugButton_.SetOn(CommandDebugManager::IsActive());
  handDebugButton_.SetOn(HandDebugManager::FullOpen());
  tapAnimeButton_.SetOn(TapAnimeController::IsActive());
}

void DebugSetting::DebugModeOFF() {
  DirarazDebugManager::SetDebugMode(false);
  Title();
}

void DebugSetting::Title() { SceneChange::FadeInOut(SceneName::Title); }

void DebugSetting::ChangeCommandDebug() const {
  CommandDebugManager::SetActive(!CommandDebugManager::IsActive());
  LayoutUpdate();
}

void DebugSetting::ChangeHandDebug() const {
  HandDebugManager::SetFullOpen(!HandDebugManager::FullOpen());
  LayoutUpdate();
}

void DebugSetting::ChangeTapAnime() const {
  TapAnimeController::SetActive(!TapAnimeController::IsActive());
  LayoutUpdate();
}

void DebugSetting::Reproduction(int type) const {
  // The scene changes only once the replay has been prepared, since the table is to start from it;
  // on false the settings stay open.
  if (DebugReproduction::Reproduction(type, InputText(), nInputField_.Text(),
                                      playerIdDropdown_.Value())) {
    SceneChange::FadeInOut(SceneName::Game);
  }
}

void DebugSetting::KyokuInitRename() const {
  if (const auto renamed = DebugReproduction::KyokuInitRename(InputText())) {
    LogInfo("{}", *renamed);
  }
}

void DebugSetting::RuleDiffToString() const {
  if (const auto lines = DebugReproduction::RuleDiffToString(ruleDiff_.Text())) {
    LogInfo("{}", *lines);
  }
}

void DebugSetting::PrefsDeleteAll() { Prefs::DeleteAll(); }

// Raised before it is sent, so the first click sends 1 and the second 2; a newly built scene
// starts again from 1.
void DebugSetting::AppsFlyerTest() { AdjustEventController::SendGrade(++appsFlyerTestRank_); }

void DebugSetting::RewardPlay(ForcedAdNetwork network, std::string_view name) const {
  // The network is forced before the request, so that the request already meets the override,
  // which stays in force after the test.
  SetForceAdSet(network);
  // The callback owns a copy of the name, as it may run after this call has returned.
  RewardedVideo::ShowVideoRequest(*this, {}, [name = std::string(name)](bool rewarded) {
    LogInfo("{0} {1}", name, rewarded ? "True" : "False");
  });
}

void DebugSetting::InterstitialPlay(ForcedAdNetwork network) {
  SetForceAdSet(network);
  adInterstitialLoadManager_.LoadResultInterstitial();
  StartRoutine(LoadWait(Bind([this] { adInterstitialLoadManager_.ShowResultInterstitial(); })));
}

// The action is taken by value because a coroutine keeps its parameters in its own frame: a
// reference could dangle after the first co_await. The wait runs its full count and does not ask
// whether the ad has loaded.
Routine DebugSetting::LoadWait(std::function<void()> endAction) {
  for (int frame = 0; frame < kInterstitialLoadFrames; ++frame) co_await NextFrame();
  endAction();
}

void DebugSetting::Paste() {
  pasted_ = Clipboard::Text();
  inputField_.SetText(pasted_);
  // Read back after SetText, because the field may change the line breaks. With "a\r\nb" on the
  // clipboard and "a\nb" in the field, InputText still returns "a\r\nb"; once the user edits the
  // field, the two differ and the field's own text counts.
  pastedAsShown_ = inputField_.Text();
}

std::string DebugSetting::InputText() const {
  std::string text = inputField_.Text();
  return text == pastedAsShown_ ? pasted_ : text;
}

}  // namespace diraraz
