#include "economy/coins/video_manager.h"

#include "base/log.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"

namespace diraraz {

void VideoManager::GetCoin(const Owner& owner, int rank, VideoPlace video,
                           std::function<void(const VideoJson&)> success) {
  if (!UserCustom::IsRegistered()) return;
  const Form form = Form::Player().Add("rank", rank).Add("video", static_cast<int>(video));
  MvcRequestExtensions::Post<VideoJson>(
      owner, Url::Video("GetCoin"), form,
      [success = std::move(success)](const std::optional<VideoJson>& reply) {
        if (!reply) return LogInfo("failure");
        success(*reply);
      });
}

}  // namespace diraraz
