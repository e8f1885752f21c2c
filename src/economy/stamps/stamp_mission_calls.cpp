// The two calls through which the mission cards report to the stamp catalogue's server.
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/save/save_data.h"
#include "server/mvc_request_extensions.h"

namespace diraraz {

void StampShopManager::MissionClear(const Owner& owner, std::function<void()> success,
                                    std::function<void()> failure, int missionType) {
  const auto answer = [success = owner.Bind(std::move(success)),
                       failure = owner.Bind(std::move(failure))](
                          const std::optional<MessagePackObjectBase>& reply) mutable {
    reply ? success() : failure();
  };
  MvcRequestExtensions::Post<MessagePackObjectBase>(
      Owner::App(), Url::Stamp("MissionClear"),
      Form().GenerateId().Ver().Add("mission_type", missionType), answer);
}

void StampShopManager::MissionBingo(const Owner& owner,
                                    std::function<void(const MissionBingoJson&)> success,
                                    std::function<void()> failure, int missionBingo) {
  const auto answer = [success = owner.Bind(std::move(success)),
                       failure = owner.Bind(std::move(failure))](
                          const std::optional<MissionBingoJson>& reply) mutable {
    if (!reply) return failure();
    // The balance and the catalogue outlast the card that claimed.
    SaveData::SetCoin(reply->coin);
    StampShopState::Get().Reset();
    success(*reply);
    // The scene's shop sets itself up with the new catalogue; without one it is fetched all the
    // same.
    if (const Weak<StampShopManager> shop = Instance()) return shop->GetStampList();
    GetStampList(
        Owner::App(), [](const StampJson&) {}, [] {});
  };
  MvcRequestExtensions::Post<MissionBingoJson>(
      Owner::App(), Url::Stamp("MissionBingo"),
      Form().GenerateId().Ver().Add("mission_bingo", missionBingo), answer);
}

}  // namespace diraraz
