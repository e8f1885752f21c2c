/*
 * Runs the report dialog from opening to posting. The first `Open` loads the view and wires its
 * controls, typing refreshes the counter, and the send button gathers the text with the dump that
 * fits the current mode. The view is kept between openings, while `sended_` remembers that a
 * report has gone out.
 */
#include "shell/support/report/defect_report_manager.h"

#include <utility>

#include <fmt/core.h>

#include "base/log.h"
#include "base/text.h"
#include "online/room/room.h"
#include "server/mvc_request_extensions.h"
#include "session/table_mode.h"
#include "shell/support/report/defect_dump.h"
#include "table/director/resume_save.h"

namespace diraraz {
namespace {

constexpr int kCharacterLimit = 200;
constexpr int kFewCharactersLeft = 10;

// The player as the room knows them, while there is a hub connection.
const RoomMember* OwnMember() {
  // Either the room or its user may be absent, and both cases give null, which `DumpOnlineGame`
  // accepts. The result points into the user object and is no copy, so use it at once.
  const Room* room = Room::Instance().Get();
  const auto* user = room ? room->user().get() : nullptr;
  return user ? &user->roomMember : nullptr;
}

}  // namespace

void DefectReportManager::Send(std::string_view description, std::string_view dataTex,
                               std::function<void(bool success)> sent) {
  MvcRequestExtensions::Post<MessagePackObjectBase>(
      Owner::App(), Url::History("InsertDefectReport"),
      Form().GenerateId("generateId").Ver().Add("description", description).Add("data", dataTex),
      [sent = std::move(sent)](const std::optional<MessagePackObjectBase>& reply) {
        // An empty reply counts as failure. A caller with a callback gets the outcome there, and
        // nothing is logged.
        if (sent) return sent(reply.has_value());
        LogInfo("{}", reply ? "success" : "failure");
      });
}

void DefectReportManager::Open() {
  if (!view_) Load();
  // Set at each opening, because the loaded view is reused and `sended_` may have changed since
  // the last one.
  view_->Set("sent", sended_);
  dialog_->Open();
}

// The view must exist before the dialog that is built on it. The closing `UpdateCount` fills the
// counter before anything is typed.
void DefectReportManager::Load() {
  const ui::View& view = view_.emplace("shell/support/report/DefectReport.qml", place_);
  dialog_.emplace(view).CloseOn("close");
  countText_ = view.Label("countText");
  defectReportInputField_ = view.TextField("description");
  defectReportInputField_.SetMaximumLength(kCharacterLimit);
  defectReportInputField_.OnChanged(*this, [this](const std::string&) { UpdateCount(); });
  view.Button("send").OnClick(*this, [this] { DefectReportSend(); });
  UpdateCount();
}

void DefectReportManager::UpdateCount() const {
  const int typed = Utf16Length(defectReportInputField_.Text());
  countText_.SetText(fmt::format("({0}/{1})", typed, kCharacterLimit));
  // With 190 units typed, 10 are left and the mark is on; with 189, 11 are left and it is off.
  countText_.Set("nearLimit", kCharacterLimit - typed <= kFewCharactersLeft);
}

void DefectReportManager::DefectReportSend() {
  // The flag is raised before posting, so a second press returns here without sending again.
  if (std::exchange(sended_, true)) return;
  Send(defectReportInputField_.Text(), TableMode::OnlineMode()
                                           ? DumpOnlineGame(OwnMember())
                                           : DumpComputerGame(round_.GetReproductionString(true)));
  dialog_->Close();
}

}  // namespace diraraz
