/*
 * Builds one row for each stored round and starts the lesson the learner picks. Rows are made once
 * in the constructor, and each Open fills them again. A click goes through Select, which first
 * lets an interrupted game be resumed, then asks, and only then starts the lesson.
 */
#include "shell/tutorial/list/tutorial_list_dialog.h"

#include "engine/stored_round.h"
#include "foundation/save/save_data.h"
#include "shell/tutorial/lessons/lesson.h"
#include "shell/tutorial/tutorial_start_manager.h"
#include "table/extras/cpu_start_manager.h"

namespace diraraz {
namespace {

// `node` is a `TutorialListNode`.
void SetUp(const ui::Node& node, int num, bool unread) {
  node.Set("number", LessonNumberText(num));
  node.Set("lessonTitle", GetStoredRound(num).title);
  node.Set("summary", GetLesson(num).summary);
  node.Set("unread", unread);
}

}  // namespace

TutorialListDialog::TutorialListDialog(const ui::Node& place, CPUStartManager& cpuStartManager)
    : cpuStartManager_(cpuStartManager),
      view_("shell/tutorial/list/TutorialListDialog.qml", place),
      dialog_(view_.Child("list")),
      checkDialog_(view_.Child("checkDialog")),
      checkNode_(view_.Child("checkNode")) {
  dialog_.CloseOn("close");
  const ui::Node content = view_.Child("lessons");
  for (int num = 0; num < kStoredRoundCount; ++num) {
    rows_.emplace_back(view_.Template("row").Instantiate(content));
    // The number is captured by value, since the click comes long after the loop has ended.
    rows_.back().OnClick(*this, [this, num] { Select(num); });
  }
}

void TutorialListDialog::Open() {
  for (int num = 0; num < kStoredRoundCount; ++num) {
    // The read marks are fetched on each opening, so a lesson read since the last one loses its
    // mark.
    SetUp(rows_[num], num, !SaveData::GetTutorialRead(num));
  }
  dialog_.Open();
}

void TutorialListDialog::Select(int num) {
  // When the offer to resume takes over, the question about the lesson must not open as well.
  if (cpuStartManager_.OfferToResume()) return;
  SetUp(checkNode_, num, false);
  checkDialog_.Ask([num] { TutorialStartManager::TutorialStart(num); });
}

}  // namespace diraraz
