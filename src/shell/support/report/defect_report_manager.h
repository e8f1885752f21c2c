// The defect report of the card table: what the player writes goes to the server with a dump of the
// running game, at most once a round. Its view is loaded into `place` at the first opening. Its
// `Send` is that of `DefectReportRequest`.
#pragma once

#include <optional>

#include "foundation/dialogs/dialog_open_close.h"
#include "server/defect_report_request.h"

namespace diraraz {

class ResumeSave;

class DefectReportManager : public Owner, public DefectReportRequest {
 public:
  DefectReportManager(ui::Node place, const ResumeSave& round)
      : place_(std::move(place)), round_(round) {}

  void Open();

 private:
  void Load();
  void UpdateCount() const;
  void DefectReportSend();

  ui::Node place_;
  const ResumeSave& round_;
  std::optional<ui::Screen> view_;
  std::optional<DialogOpenClose> dialog_;
  ui::TextField defectReportInputField_;
  ui::Label countText_;
  bool sended_ = false;
};

}  // namespace diraraz
