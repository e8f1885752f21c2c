#include "shell/title/market_induction.h"

#include <utility>

#include "base/log.h"
#include "base/outside_text.h"
#include "foundation/dialogs/link_dialog.h"
#include "platform/os/device.h"
#include "server/application_extensions.h"
#include "server/config/remote_settings.h"

namespace diraraz {
namespace {

struct PromptState {
  bool ShowFlg = false;  // The prompt has opened in this run.
};

bool IsForced(const UpdateNotice& notice) { return notice.ServerAppForce != 0; }

// A mandatory update comes back at every visit, or a reload of the title would get past it.
bool IsDue(const UpdateNotice& notice) {
  if (AppState<PromptState>().ShowFlg && !IsForced(notice)) return false;
  return notice.ServerAppShow == 1 &&
         ApplicationExtensions::CompareVersion(notice.ServerAppVer, Device::AppVersion()) ==
             ApplicationExtensions::kNewer;
}

}  // namespace

MarketInduction::MarketInduction(const ui::View& view)
    : dialogObject_(view, {.allWait = true, .waitOpen = true}),
      closeButton_(view.Button("later")),
      titleSubText_(view.Label("message")),
      forceNote_(view.Child("forceNote")) {
  view.Button("store").OnClick(*this, LinkDialog::OpenStorePage);
  closeButton_.OnClick(*this, [this] { dialogObject_.Close(); });
}

// The dialogs behind the gate go on later in the frame, so the prompt has the first turn.
void MarketInduction::DialogCheck() {
  dialogObject_.ReleaseGate();

  UpdateNotice& notice = RemoteSettings::Get().update;
  if (!std::exchange(notice.ShowStart, false) && !IsForced(notice)) return;
  if (!IsDue(notice)) return LogInfo("更新なし");

  LogInfo("更新あり");
  AppState<PromptState>().ShowFlg = true;
  titleSubText_.SetRichText(BoundedRichText(notice.ServerAppMessage, kNoticeLimit));
  closeButton_.SetActive(!IsForced(notice));
  forceNote_.SetActive(IsForced(notice));
  dialogObject_.Open();
}

}  // namespace diraraz
