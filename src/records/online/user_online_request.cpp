/*
 * Turns one profile request into a form post and splits its outcome in two: a missing reply runs
 * the failure action, any other reply the success action.
 */
#include "records/online/user_online_request.h"

#include "server/mvc_request_extensions.h"

namespace diraraz {

void UserOnlineRequest::GetUserProfile(const Owner& owner,
                                       std::function<void(const UserOnlineJson&)> success,
                                       std::function<void()> failure, int platform, int userID,
                                       RoomType roomType) {
  const Form form = Form()
                        .GenerateId("generateId")
                        .Add("userId", userID)
                        .Ver()
                        .Add("platform", platform)
                        .Add("roomType", static_cast<int>(roomType));
  // Both actions move into the reply handler, because the answer can come after this call has
  // returned. Neither is tested before it is called, so neither may be empty.
  MvcRequestExtensions::Post<UserOnlineJson>(
      owner, Url::Online("GetUserOnline"), form,
      [success = std::move(success),
       failure = std::move(failure)](const std::optional<UserOnlineJson>& reply) {
        // The client has logged the failure, an error text included.
        if (!reply) return failure();
        success(*reply);
      });
}

}  // namespace diraraz
