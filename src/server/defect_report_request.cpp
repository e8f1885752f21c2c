/*
 * Posts one report with the player's id and the app's version, and passes on whether the server
 * accepted it.
 */
#include "server/defect_report_request.h"

#include <optional>
#include <utility>

#include "base/log.h"
#include "server/mvc_request_extensions.h"

namespace diraraz {

void DefectReportRequest::Send(std::string_view description, std::string_view dataTex,
                               std::function<void(bool success)> sent) {
  MvcRequestExtensions::Post<MessagePackObjectBase>(
      Owner::App(), Url::History("InsertDefectReport"),
      Form().GenerateId("generateId").Ver().Add("description", description).Add("data", dataTex),
      [sent = std::move(sent)](const std::optional<MessagePackObjectBase>& reply) {
        // A refusal by the server also arrives as an empty reply and so counts as failure. With a
        // handler, the log line below is not reached.
        if (sent) return sent(reply.has_value());
        LogInfo("{}", reply ? "success" : "failure");
      });
}

}  // namespace diraraz
