/*
 * Settles the placement list, draws placements from it and tells when the mediating network counts
 * as ready. Initialize posts for the list; the reply, or a fallback in its place, ends up in
 * SettleList, which writes the status and the list that Status and Judge read. The network is
 * started separately through InitializeAdmob, and its progress is kept in the same app-wide State.
 * Until the list is settled, Judge by spot gives nothing.
 */
#include "services/ads/ad_manager.h"

#include "base/log.h"
#include "base/string_format.h"
#include "foundation/save/pref.h"
#include "platform/os/device.h"
#include "platform/scene/app_state.h"
#include "platform/scene/chance.h"
#include "platform/scene/timers.h"
#include "platform/sdk/ad_mob_network.h"
#include "server/mvc_request_extensions.h"

namespace diraraz::AdManager {
namespace {

constexpr Pref<std::string> kLastData{"AdManager.LastData"};
constexpr Pref<bool> kAdvertisingIdReported{"QL.User.InsertAdvertisingId"};

constexpr int kAdaptersNeeded = 3;
constexpr double kLongestAdapterWait = 5;

struct State {
  bool started = false;
  AdStatus status = AdStatus::Loading;
  std::optional<AdJson> adView;
  int admobInitializedCount = 0;
  bool adapterWaitOver = false;
};

bool HasPlacements(const std::optional<AdJson>& list) { return list && !list->adList.empty(); }

// A text that no longer decodes counts as no saved list, so that SettleList can go on to the
// default instead of failing.
std::optional<AdJson> SavedList() {
  const std::string text = kLastData.Get();
  if (text.empty()) return std::nullopt;
  try {
    return StringFormat::Deserialize<AdJson>(text);
  } catch (const DecodeError&) {
    return std::nullopt;
  }
}

// Each fallback is tried just when the list so far has no placements, so the order is reply, saved
// list, default. The status asks merely whether there is a list: an empty reply with no fallback
// to replace it still settles as Loaded.
void SettleList(std::optional<AdJson> list, const Fallbacks& fallbacks) {
  if (!HasPlacements(list) && fallbacks.useLastData) {
    if (std::optional<AdJson> saved = SavedList()) list = std::move(saved);
  }
  if (!HasPlacements(list) && !fallbacks.useDefaultData.adList.empty()) {
    list = fallbacks.useDefaultData;
  }
  State& state = AppState<State>();
  state.status = list ? AdStatus::Loaded : AdStatus::FailedToLoad;
  state.adView = std::move(list);
}

void GetAdList(Fallbacks fallbacks) {
  const std::string url = Url::Ad("GetAdList");
  // The reply comes after GetAdList has returned, so the handler owns its url and fallbacks.
  const auto onReply = [url, fallbacks = std::move(fallbacks)](std::optional<AdJson> reply) {
    const std::string text = StringFormat::Serialize(reply);
    LogInfo("AdManager Url : {}\n{}", url, text);
    // An empty or failed reply must not overwrite the last list that had placements, since that is
    // what SettleList falls back on.
    if (HasPlacements(reply)) kLastData.Set(text);
    SettleList(std::move(reply), fallbacks);
  };
  MvcRequestExtensions::Post<AdJson>(Owner::App(), url, Form(), onReply);
}

// After a failure the next start reports again.
void InsertAdvertisingId() {
  const std::string url = Url::Ad("InsertAdvertisingId");
  const std::string id = Device::AdvertisingId();
  const std::string account =
      fmt::format("AdManager Url : {}\nAdManager advertisingId : {}", url, id);
  // An empty id stops here without setting the flag, so a later start can still report one.
  if (const bool reported = kAdvertisingIdReported.Get(); reported || id.empty()) {
    return LogInfo("{}\n{:d}", account, reported);
  }
  const auto onReply = [account](std::optional<MessagePackObjectBase> reply) {
    if (reply) kAdvertisingIdReported.Set(true);
    LogInfo("{}{}", account, reply ? "\nSuccess" : "");
  };
  MvcRequestExtensions::Post<MessagePackObjectBase>(Owner::App(), url,
                                                    Form().Add("advertisingId", id), onReply);
}

void CountAdapters(const std::vector<AdapterStatus>& adapters) {
  for (const AdapterStatus& adapter : adapters) {
    LogInfo("Adapter: {} {}", adapter.name, adapter.ready ? "is initialized." : "not ready.");
    // An adapter that is not ready counts too, so it cannot hold the others up.
    ++AppState<State>().admobInitializedCount;
  }
}

}  // namespace

void Initialize(Fallbacks fallbacks) {
  // The flag is set before anything is fetched; the fallbacks of a later call are ignored.
  if (std::exchange(AppState<State>().started, true)) return;
  GetAdList(std::move(fallbacks));
  InsertAdvertisingId();
}

AdStatus Status() { return AppState<State>().status; }

std::optional<AdDto> Judge(int spot) {
  const std::optional<AdJson>& list = AppState<State>().adView;
  return list ? Judge(spot, *list) : std::nullopt;
}

// With weights 30 and 50, the first is taken at 30 of 100 and the second at 50 of the remaining
// 70, which is 50 percent overall; the last 20 percent give nothing. With 60 and 60, the second
// takes all of the 40 left. Records that are skipped leave the remainder as it is.
std::optional<AdDto> Judge(int spot, const AdJson& list) {
  float remaining = 100;
  for (const AdDto& record : list.adList) {
    if (!record.active || record.spot != spot || !record.JudgeLanguage(Device::Language()))
      continue;
    const auto percent = static_cast<float>(record.percent);
    if (Chance().Fraction() * remaining <= percent) return record;
    remaining -= percent;
  }
  return std::nullopt;
}

void InitializeAdmob() {
  AdMobNetwork::Get().Initialize(Owner::App(), CountAdapters);
  const auto giveUp = [] { AppState<State>().adapterWaitOver = true; };
  // Unscaled time keeps the wait at its length when game time is slowed or stopped.
  After(Owner::App(), kLongestAdapterWait, giveUp, Clock::Unscaled);
}

bool IsAdmobInitialized() {
  const State& state = AppState<State>();
  return state.admobInitializedCount >= kAdaptersNeeded || state.adapterWaitOver;
}

}  // namespace diraraz::AdManager
