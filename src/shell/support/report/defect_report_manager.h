// The defect report of the card table: what the player writes goes to the server with a dump of the
// running game, at most once a round. Its view is loaded into `place` at the first opening.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class ResumeSave;

class DefectReportManager : public Owner {
 public:
  DefectReportManager(ui::Node place, const ResumeSave& round)
      : place_(std::move(place)), round_(round) {}

  // The one way for any report to the server. The outcome is logged, or told to `sent` instead.
  static void Send(std::string_view description, std::string_view dataTex,
                   std::function<void(bool success)> sent = {});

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
