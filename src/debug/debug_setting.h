// The developers' settings, a scene of their own that only the title of a debug build leads to:
// the switches of the table's tools, the replay of a round from a pasted replay text, readings of
// replay and rule texts for the log, a wipe of the preferences, and tests of the ads and of the
// attribution. With the debug switch off it shows nothing.
#pragma once

#include <functional>

#include "base/log.h"
#include "debug/mediation_debugger.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"
#include "services/ads/ad_interstitial_load_manager.h"
#include "services/ads/forced_ad_network.h"

namespace diraraz {

class DebugSetting : public Component {
 public:
  // The ad tests' override of the network (`AdNetworkOverride`).
  static ForcedAdNetwork ForceAdSet() { return AdNetworkOverride::Get(); }
  static void SetForceAdSet(ForcedAdNetwork network) { AdNetworkOverride::Set(network); }

  DebugSetting();

 private:
  void Start() override;
  void BindButtons();
  void LayoutUpdate() const;

  static void DebugModeOFF();
  static void Title();
  void ChangeCommandDebug() const;
  void ChangeHandDebug() const;
  void ChangeTapAnime() const;
  void Reproduction(int type) const;
  void KyokuInitRename() const;
  void RuleDiffToString() const;
  static void PrefsDeleteAll();
  void AppsFlyerTest();
  void RewardPlay(ForcedAdNetwork network, std::string_view name) const;
  void InterstitialPlay(ForcedAdNetwork network);
  static Routine LoadWait(std::function<void()> endAction);

  // The field keeps one kind of line break, so the paste button keeps the clipboard's text, whose
  // "\r\n" ends a replay line and whose "\n" alone does not.
  void Paste();
  // The text as it was pasted while the field still holds it unchanged, else as the field holds it.
  std::string InputText() const;

  ui::Screen view_{"debug/DebugSettingScene.qml"};
  ui::Node root_ = view_.Child("panel");
  ui::Toggle commandDebugButton_ = view_.Toggle("commandDebugButton");
  ui::Toggle handDebugButton_ = view_.Toggle("handDebugButton");
  ui::Toggle tapAnimeButton_ = view_.Toggle("tapAnimeButton");
  ui::TextField inputField_ = view_.TextField("inputField");
  ui::TextField nInputField_ = view_.TextField("n_InputField");
  ui::TextField ruleDiff_ = view_.TextField("ruleDiff");
  std::string pasted_;
  std::string pastedAsShown_;
  ui::Dropdown playerIdDropdown_ = view_.Dropdown("playerId_Dropdown");
  MediationDebugger mediationDebugger_{view_.Child("mediationDebugger")};
  AdInterstitialLoadManager adInterstitialLoadManager_;
  int appsFlyerTestRank_ = 0;
  // The panel answers in lines of information, which the log otherwise keeps from standard error.
  LogListener echo_;
};

}  // namespace diraraz
