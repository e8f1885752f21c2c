/*
 * Fetches the configuration rows and hands each to the settings that its id selects. `Load` resets
 * the shared load state and posts the request, `Receive` decides whether the reply counts, and
 * `Apply` stores one row. The callbacks run last, so they find the new values in place.
 */
#include "server/config/general.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "foundation/rules/rule_page.h"
#include "server/config/general_json.h"
#include "server/config/remote_settings.h"
#include "server/mvc_request_extensions.h"
#include "session/online_game_parameter.h"

namespace diraraz {
namespace {

constexpr std::size_t kRulePageTitleCount = 4;

// One entry that is no number voids them all.
std::vector<AppRateType> ParseAppRateTypes(std::string_view text) {
  std::vector<AppRateType> types;
  for (const std::string& piece : Split(text, ",")) {
    const std::optional<int> number = ParseInt(piece);
    if (!number) return {};
    types.push_back(static_cast<AppRateType>(*number));
  }
  return types;
}

// A row whose id matches no case is ignored, so the server can add kinds of rows without
// disturbing this version.
void Apply(const GeneralDto& row, RemoteSettings& settings) {
  switch (row.id) {
    case GeneralId::Update:
      settings.update = {.ServerAppVer = row.string1,
                         .ServerAppMessage = row.string2,
                         .ServerAppShow = row.int1,
                         .ServerAppForce = row.int2,
                         .ShowStart = true};
      break;
    case GeneralId::Online:
      settings.adLoadTimeOut = static_cast<float>(row.int1);
      OnlineGameParameter::SetInfo(row.string1);
      // Any other number of titles leaves the present ones untouched.
      if (auto titles = Split(row.string4, ","); titles.size() == kRulePageTitleCount) {
        OnlineRulePageText() = std::move(titles);
      }
      break;
    case GeneralId::Ads:
      RemoteSettings::AdStartPercentCPU.Set(row.int1);
      RemoteSettings::AdStartPercentOnline.Set(row.int2);
      RemoteSettings::AdStartPercentLimit.Set(row.int3);
      // An empty field keeps the earlier list, so it cannot be used to clear it.
      if (!row.string2.empty()) settings.BanDeviceUniqueIdentifier = Split(row.string2, ",");
      break;
    case GeneralId::Offers:
      // Replaces the terms as a whole. An unreadable list of types becomes an empty one, which
      // means no rating prompt.
      settings.rating = {.AppRateNeedPlayCount = row.int1,
                         .AppRateNeedRank = row.int2,
                         .AppRateTypes = ParseAppRateTypes(row.string2)};
      settings.RollBackFlag = row.int3 == 1;
      settings.MoreShuffleFlag = row.int4 == 1;
      break;
  }
}

// Returns whether there is anything to tell.
bool Receive(const std::optional<GeneralJson>& reply, General& load) {
  if (!reply) {
    load.Error = "通信エラー";
    LogInfo("{}", load.Error);
    return true;
  }
  // With two loads under way, the first reply with rows sets the flag and the other is dropped
  // here.
  if (reply->generalList.empty() || load.ShowFlg) return false;

  load.ShowFlg = true;
  for (const GeneralDto& row : reply->generalList) Apply(row, RemoteSettings::Get());
  LogInfo("アプリ情報チェック");
  return true;
}

}  // namespace

void General::Load(Result result, std::function<void()> ended) {
  // Lowers `ShowFlg` and clears the last error; otherwise the rows of a second visit would be
  // refused.
  AppState<General>() = {};
  MvcRequestExtensions::Post<GeneralJson>(
      Owner::App(), Url::General("GetGeneralList"), Form(),
      [result = std::move(result), ended = std::move(ended)](const auto& reply) {
        General& newest = AppState<General>();
        // `Receive` stands first in the condition so that the rows are applied even when there is
        // no `result` to call.
        if (Receive(reply, newest) && result) result(newest);
        if (ended) ended();
      });
}

}  // namespace diraraz
