/*
 * Serves the values that need more than a constant `Pref`: an identifier made on first use, a coin
 * balance held only in memory, and flags whose keys carry a number.
 */
#include "foundation/save/save_data.h"

#include <fmt/core.h>

#include "base/outside_text.h"
#include "platform/scene/app_state.h"
#include "platform/scene/chance.h"
#include "platform/store/prefs.h"

namespace diraraz::SaveData {
namespace {

constexpr TextPref kUniqueId{"UniqueIdSave"};

struct Wallet {
  int coin = 0;
  bool known = false;
  int version = 0;
};

std::string TutorialReadKey(int num) { return fmt::format("TutorialReadSave{}", num); }
std::string NewsWatchKey(int id) { return fmt::format("NewsWatchSave{}", id); }

}  // namespace

std::string NameCheck(std::string_view name) { return ShownName(name); }

std::string UniqueId() {
  if (kUniqueId.Get().empty()) {
    kUniqueId.Set(fmt::format("{:016x}{:016x}", Chance().Next(), Chance().Next()));
    Prefs::Flush();
  }
  return kUniqueId.Get();
}

int Coin() { return AppState<Wallet>().coin; }
void SetCoin(int coin) {
  Wallet& wallet = AppState<Wallet>();
  // The old version is read before the assignment replaces the wallet: version 4 becomes 5, even
  // if the coins are equal.
  wallet = {.coin = coin, .known = true, .version = wallet.version + 1};
}
int CoinVersion() { return AppState<Wallet>().version; }
bool IsCoin() { return AppState<Wallet>().known; }
// `Coin` still returns the last balance after this, and the version stays.
void ClearIsCoin() { AppState<Wallet>().known = false; }

// The `Pref` only views the temporary key text, so it must be used within this one expression.
bool GetTutorialRead(int num) { return Pref<bool>(TutorialReadKey(num)).Get(); }

void SetTutorialRead(int num, bool value) {
  Pref<bool>(TutorialReadKey(num)).Set(value);
  Prefs::Flush();
}

bool GetNewsWatch(int id) { return Pref<bool>(NewsWatchKey(id)).Get(); }

void SetNewsWatch(int id) {
  Pref<bool>(NewsWatchKey(id)).Set(true);
  Prefs::Flush();
}

}  // namespace diraraz::SaveData
