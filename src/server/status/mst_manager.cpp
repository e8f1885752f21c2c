/*
 * Keeps the server's last word on online play and answers questions about it. `Load` replaces the
 * one held status, and the queries look up a row in it each time, so their answers change with the
 * next reply. `IsClosed` and `TextOf` do the shared work: each takes a test for the row, and the
 * public methods differ mainly in which test and which text field they pass.
 */
#include "server/status/mst_manager.h"

#include <algorithm>
#include <array>

#include "base/outside_text.h"
#include "foundation/settings/debug_switch.h"
#include "platform/os/device.h"
#include "platform/scene/app_state.h"
#include "server/application_extensions.h"
#include "server/mvc_request_extensions.h"

namespace diraraz {
namespace {

constexpr std::array kPublicRooms{RoomType::a, RoomType::b, RoomType::c, RoomType::d};

using RowTest = bool (*)(const MstManagerDto&);
using RowText = std::string MstManagerDto::*;

// The one status of the whole app. It is empty before the first reply and after a failed call.
std::optional<MstManagerJson>& Held() { return AppState<std::optional<MstManagerJson>>(); }

// Null when there is no status or no row for the room. The pointer leads into the held status, so
// it must not be kept past the next `Load`. The friend rooms have a field of their own and are not
// looked up in the list.
const MstManagerDto* GetMstManagerDto(RoomType room) {
  const auto& status = Held();
  if (!status) return nullptr;
  if (room == RoomType::Friend) {
    return status->mstManagerFriend ? &*status->mstManagerFriend : nullptr;
  }
  const auto& rows = status->mstManagerList;
  const auto row = std::ranges::find(rows, static_cast<int>(room), &MstManagerDto::mode);
  return row != rows.end() ? &*row : nullptr;
}

// The row names the oldest version let in, so it is the left operand here. If it says 1.3.0,
// version 1.2.9 needs an update and 1.3.0 does not.
bool NeedsUpdate(const MstManagerDto& row) {
  return ApplicationExtensions::CompareVersion(row.ver, Device::AppVersion()) ==
         ApplicationExtensions::kNewer;
}
bool HasButtonOff(const MstManagerDto& row) { return row.button_off == 1; }
bool InMaintenance(const MstManagerDto& row) { return row.maintenance == 1; }
bool AnyRow(const MstManagerDto&) { return true; }

// `Max` asks again for each public room, and none of those is `Max`, so this goes one level deep.
// A missing row is settled before `closes` runs, so the tests can take a reference.
bool IsClosed(RoomType room, RowTest closes) {
  if (room == RoomType::Max) {
    return std::ranges::all_of(kPublicRooms, [=](RoomType each) { return IsClosed(each, closes); });
  }
  const MstManagerDto* row = GetMstManagerDto(room);
  return !row || closes(*row);
}

// Only the rows that `qualify` speak for the public rooms as a whole.
std::string TextOf(RoomType room, RowText text, RowTest qualifies) {
  // A single room gives its text whether or not its row would pass `qualifies`.
  if (room != RoomType::Max) {
    const MstManagerDto* row = GetMstManagerDto(room);
    return row ? row->*text : "";
  }
  for (const RoomType each : kPublicRooms) {
    const MstManagerDto* row = GetMstManagerDto(each);
    if (row && qualifies(*row) && !(row->*text).empty()) return row->*text;
  }
  return "";
}

struct ArrivalHook {
  std::function<void(MstManagerJson&)> hook;
};

}  // namespace

void MstManager::Load(const Owner& owner, std::function<void(std::string_view)> result) {
  MvcRequestExtensions::Post<MstManagerJson>(
      Owner::App(), Url::Online("GetManagerList"), Form().GenerateId("generateId").Platform().Ver(),
      [caller = owner.GetLifetime(), result = std::move(result)](auto reply) {
        const auto& arrived = AppState<ArrivalHook>().hook;
        if (reply && DebugSwitch::On() && arrived) arrived(*reply);
        // Stored before `result` runs, so that the caller can already query the new status. A
        // failed reply empties it.
        Held() = std::move(reply);
        // The app owns the call, so the caller may be gone by now. Only its callback is dropped
        // then.
        if (result && caller.Alive()) result(Held() ? "" : Error);
      });
}

const std::optional<MstManagerJson>& MstManager::Status() { return Held(); }

void MstManager::SetArrivalHook(std::function<void(MstManagerJson&)> hook) {
  AppState<ArrivalHook>().hook = std::move(hook);
}

// Both waits run from the arrival of the reply. With a ban of 60 seconds and a delay of 90, this
// gives 40 after 20 seconds, and after 70 the ban is over and 20 of the delay are left.
float MstManager::GetPunishmentSec() {
  const auto& status = Held();
  if (!status) return 0;
  const float ban = status->restData.GetRest(static_cast<float>(status->punishmentSec));
  return ban > 0 ? ban : status->restData.GetRest(static_cast<float>(status->delaySec));
}

bool MstManager::IsVersionUp(Mode mode) { return IsClosed(mode.type, NeedsUpdate); }

std::string MstManager::VersionText(Mode mode) {
  return BoundedRichText(TextOf(mode.type, &MstManagerDto::ver_text, NeedsUpdate), kNoticeLimit);
}

std::string MstManager::UpdateURL(Mode mode) {
  return TextOf(mode.type, &MstManagerDto::url, NeedsUpdate);
}

bool MstManager::IsButtonOff(RoomType room) { return IsClosed(room, HasButtonOff); }

std::string MstManager::BandText(RoomType room) {
  return BoundedRichText(TextOf(room, &MstManagerDto::band_text, AnyRow), kNoticeLimit);
}

bool MstManager::IsMaintenance(Mode mode) { return IsClosed(mode.type, InMaintenance); }

std::string MstManager::MaintenanceText(Mode mode) {
  return BoundedRichText(TextOf(mode.type, &MstManagerDto::maintenance_text, InMaintenance),
                         kNoticeLimit);
}

float MstManager::SleepRestTime(Mode mode) {
  if (mode.type == RoomType::Friend || mode.type == RoomType::Max) return 0;
  const MstManagerDto* row = GetMstManagerDto(mode.type);
  // A row can only come from a held status, so `Held()` needs no check of its own. A rest of 300
  // seconds gives 200 when the reply is 100 seconds old.
  return row ? Held()->restData.GetRest(row->sleepRestTime) : 0;
}

}  // namespace diraraz
