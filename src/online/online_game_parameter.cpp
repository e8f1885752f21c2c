/*
 * Keeps the online settings in one shared object and overwrites them from a single text, whose
 * items are matched to the values by position.
 */
#include "session/online_game_parameter.h"

#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

constexpr std::string_view kSplitChar = "_";

// An item that does not parse leaves the value as it was, whether that is the default or came from
// an earlier text.
void Read(std::string_view item, int& value) { value = ParseInt(item).value_or(value); }
void Read(std::string_view item, float& value) { value = ParseFloat(item).value_or(value); }

void ReadInOrder(std::string_view text, auto&... values) {
  std::vector<std::string> items = Split(text, kSplitChar);
  // Pads a short text with empty items and cuts a long one, so that the iterator below stays
  // within the list.
  items.resize(sizeof...(values));
  auto item = items.begin();
  (Read(*item++, values), ...);
}

}  // namespace

const OnlineGameParameter& OnlineGameParameter::Get() { return AppState<OnlineGameParameter>(); }

void OnlineGameParameter::SetInfo(std::string_view value) {
  auto& p = AppState<OnlineGameParameter>();
  // This order is the text's format: a value inserted in the middle would shift each item after
  // it.
  ReadInOrder(value, p.FRCommand, p.ReconnectDialogWait, p.connectStateThrottleTime,
              p.ClientTimeOut, p.WifiDisconnectMax, p.ClientTimeForceReconectRate,
              p.ForceReconnectIntervalTime, p.FRCheckAlive, p.StampIntervalTime, p.RunJoinRetryMax,
              p.ShutdownType, p.CardRecieveEffectActive, p.CombinationCounterCheck,
              p.IntentionalDelayCheck);
  p.SettingString = value;
}

}  // namespace diraraz
