// Registration, the cloud save and the takeover.
#include <random>

#include "devserver/call.h"
#include "server/application_extensions.h"

namespace diraraz::devserver {
namespace {

constexpr int kIdLength = 32;
constexpr int kCodeLength = 10;
constexpr int kPasswordLength = 6;
constexpr int kCodeDays = 7;

// Leaves out the characters that are easily taken for one another.
std::string RandomText(int length) {
  // It has 32 characters, which divides the range of a 32-bit random number evenly, so the
  // remainder favours none of them.
  constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  std::random_device device;
  std::string text(length, ' ');
  for (char& character : text) character = kAlphabet[device() % kAlphabet.size()];
  return text;
}

// SetUserSave leaves the save's name unset, so the account's current name is filled in here, on a
// copy.
std::optional<TblUserSaveDto> Download(const Account& account) {
  std::optional<TblUserSaveDto> save = account.save;
  if (save) save->name = account.user.name;
  return save;
}

// The first check that fails gives the answer, so the order counts: an unknown code and a wrong
// password get the same reply, and the expiry is told only to a caller who knows both.
RedeemResult Judge(const Call& call, const Account& heir, const std::optional<Account>& owner) {
  using enum RedeemResult;
  if (!owner || owner->takeoverPassword != call.request.Text("password")) return InvalidCode;
  if (owner->takeoverExpiry < call.now) return Expired;
  if (!owner->save) return NoData;
  // Compares row numbers, since ids move between accounts in a takeover.
  if (owner->number == heir.number) return SameAccount;
  // Both versions date from the last upload of a save, not from the last login.
  if (ApplicationExtensions::CompareVersion(heir.saveVersion, owner->saveVersion) ==
      ApplicationExtensions::kOlder) {
    return VersionTooOld;
  }
  if (owner->user.account_status > 0 || heir.user.account_status > 0) return DeletionRequested;
  return Success;
}

}  // namespace

UserMpo Register(Call& call) {
  // Setting the player here lets NewLogin work although the request carries no id yet.
  call.player = call.accounts.Of(RandomText(kIdLength));
  call.player->user.language = call.request.Text("language");
  return NewLogin(call);
}

UserMpo NewLogin(Call& call) {
  UserDto& user = call.Player().user;
  user.app_ver = call.request.Text("app_ver");
  user.model = call.request.Text("model");
  user.update_datetime = call.now;
  user.update_date = call.now.Date();
  return {{}, user};
}

Done UpdateUserName(Call& call) {
  call.Player().user.name = call.request.Text("name");
  return {};
}

Done UpdateUserReferrer(Call& call) {
  call.Player().user.referrer = call.request.Text("referrer");
  return {};
}

Done UpdateUserDeleteRequest(Call& call) {
  int& status = call.Player().user.account_status;
  // Taking the larger value keeps a status that is already beyond the request.
  status = std::max(status, UserDto::kDeletionRequested);
  return {};
}

Done SetUserSave(Call& call) {
  const Request& request = call.request;
  Account& player = call.Player();
  // After a takeover the account already holds the save that the device has yet to fetch. An
  // upload now would overwrite it with the device's old data, so uploads wait for SetRestoreZero.
  if (player.restorePending) throw Refusal("restore");
  player.saveVersion = request.Text("ver");
  player.save = TblUserSaveDto{.senseki = request.Text("senseki"),
                               .settei = request.Text("settei"),
                               .rule = request.Text("rule"),
                               .stamp = request.Text("stamp"),
                               .limit_rule = request.Text("limit_rule"),
                               .friend_record = request.Text("friend_record"),
                               .mission_bingo = request.Text("mission_bingo")};
  return {};
}

SaveJson GetUserSave(Call& call) { return {{}, Download(call.Player())}; }

// On a first start this arrives before the player has an id.
RestoreJson GetUserRestore(Call& call) {
  return {{}, !call.request.PlayerId().empty() && call.Player().restorePending};
}

Done SetRestoreZero(Call& call) {
  call.Player().restorePending = false;
  return {};
}

DeviceChangeJson CreateChangeCode(Call& call) {
  Account& player = call.Player();
  DeviceChangeJson reply;
  // The code travels as `name`, both here and in the request that redeems it. A new code replaces
  // the former one, which then finds no account.
  reply.name = player.takeoverCode = RandomText(kCodeLength);
  reply.password = player.takeoverPassword = RandomText(kPasswordLength);
  player.takeoverExpiry = call.now.AddDays(kCodeDays);
  // The expiry is stored in UTC and only the text for the player is in local time.
  reply.expirationDatetime = player.takeoverExpiry.ToLocalTime().Format("yyyy/MM/dd HH:mm");
  return reply;
}

// The two devices keep their ids and exchange their accounts. Until the new one has acknowledged
// the save, a restore is pending: should this reply be lost, its next start fetches the save.
DeviceChangeJson ExecuteDeviceChange(Call& call) {
  Account& heir = call.Player();
  std::optional<Account> owner = call.accounts.WithTakeoverCode(call.request.Text("name"));
  DeviceChangeJson reply;
  reply.errorCode = Judge(call, heir, owner);
  if (reply.errorCode != RedeemResult::Success) return reply;

  // Say row 7 has id A and the save, and the caller's row 9 has id B. Afterwards row 7 answers to
  // B, so the new device finds the save, and row 9 answers to A.
  std::swap(owner->user.generate_id, heir.user.generate_id);
  // A code works once; WithTakeoverCode turns an empty one away.
  owner->takeoverCode.clear();
  owner->restorePending = true;
  // Only the caller's account is stored when the action returns, so the owner's is stored here.
  // Until then both rows hold the same id in the table.
  call.accounts.Store(*owner);
  reply.isComplete = true;
  reply.dto = Download(*owner);
  return reply;
}

}  // namespace diraraz::devserver
