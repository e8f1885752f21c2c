/*
 * Gets the player's id from the server, keeps it in the preferences and logs in with it. Register
 * passes its reply through StoreIssuedId, so the id is stored before the caller hears of it, and
 * NewLogin can then read it back. Both requests describe the app through DescribeApp.
 */
#include "server/user_custom.h"

#include "base/log.h"
#include "platform/os/device.h"
#include "platform/store/prefs.h"
#include "server/mvc_request_extensions.h"

namespace diraraz {
namespace {

// Deliberately says nothing of what it holds.
constexpr std::string_view kGenerateIdKey = "q7Lx2VdK9mZr4TbW8nHc3YfA6sGe1PuJ";

Form& DescribeApp(Form& form) { return form.Ver("app_ver").Add("model", Device::Model()); }

// True only once the id is stored. An empty id has to stop here, since SetGenerateId would take it
// as an order to delete the stored one.
bool StoreIssuedId(const UserMpo& reply) {
  if (!reply.User) {
    LogError("ユーザーデータが取得できませんでした");
    return false;
  }
  if (reply.User->generate_id.empty()) {
    LogError("generate_idが取得できませんでした");
    return false;
  }
  UserCustom::SetGenerateId(reply.User->generate_id);
  return true;
}

}  // namespace

std::string UserCustom::GenerateId() { return Prefs::GetString(kGenerateIdKey); }

void UserCustom::SetGenerateId(std::string_view id) {
  if (id.empty()) return Prefs::DeleteKey(kGenerateIdKey);
  Prefs::SetString(kGenerateIdKey, id);
  Prefs::Flush();
}

void UserCustom::Register(const Owner& owner, std::function<void(const UserMpo&)> success,
                          int timeout) {
  const auto onReply = [lifetime = owner.GetLifetime(),
                        success = std::move(success)](const std::optional<UserMpo>& reply) {
    // Storing comes before the test of the lifetime: a reply that arrives after the screen has
    // gone must still save the id.
    if (reply && StoreIssuedId(*reply) && success && lifetime.Alive()) success(*reply);
  };
  MvcRequestExtensions::Post<UserMpo>(Owner::App(), Url::User("Register"),
                                      DescribeApp(Form().Add("language", Device::Language())),
                                      onReply, timeout);
}

void UserCustom::NewLogin(const Owner& owner, ReplyHandler<UserMpo> success, int timeout,
                          std::string_view generateId) {
  // An id passed in serves this login alone and is not stored.
  const std::string id = generateId.empty() ? GenerateId() : std::string(generateId);
  MvcRequestExtensions::Post<UserMpo>(owner, Url::User("NewLogin"),
                                      DescribeApp(Form().Add("generate_id", id)),
                                      std::move(success), timeout);
}

void UserCustom::UpdateUserReferrer(std::string_view referrer) {
  MvcRequestExtensions::Post(Url::User("UpdateUserReferrer"),
                             Form().GenerateId().Add("referrer", referrer));
}

}  // namespace diraraz
