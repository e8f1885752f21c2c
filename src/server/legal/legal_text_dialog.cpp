/*
 * Fetches the legal text when none is held, then shows it in a scrolling list of pieces. `Open`
 * goes straight to `SetUp` if a reply is held, and otherwise gets there through `GetLegalText`. A
 * failed fetch takes the same path, and `SetUp` turns the missing text into an error dialog.
 */
#include "server/legal/legal_text_dialog.h"

#include <algorithm>

#include "base/outside_text.h"
#include "foundation/dialogs/instant_dialog.h"
#include "foundation/dialogs/loading.h"
#include "server/legal/legal_text_json.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"

namespace diraraz {
namespace {

// The first good reply of the run, even if it lacks the text.
std::optional<LegalTextJson>& LegalTextJsonData() {
  return AppState<std::optional<LegalTextJson>>();
}

void GetLegalText(std::function<void()> finished) {
  // Without a registered player no request is made, and the caller continues at once with nothing
  // held.
  if (!UserCustom::IsRegistered()) return finished();
  MvcRequestExtensions::Post<LegalTextJson>(Owner::App(), Url::Online("GetLegalText"),
                                            Form().GenerateId().Ver().Platform(),
                                            [finished = std::move(finished)](auto reply) {
                                              // A failure stores nothing, so the next opening asks
                                              // again.
                                              if (reply) LegalTextJsonData() = std::move(reply);
                                              finished();
                                            });
}

// The result points into the held reply. It is empty both without a reply and without the shown
// row.
std::string_view HeldText() {
  if (!LegalTextJsonData()) return {};
  const auto& rows = LegalTextJsonData()->list;
  const auto row = std::ranges::find(rows, MstLegalTextDto::kShownId, &MstLegalTextDto::id);
  return row != rows.end() ? row->text : std::string_view();
}

}  // namespace

LegalTextDialog::LegalTextDialog(ui::View view)
    : open_(view), scrollRect_(view.List("scrollRect")) {
  open_.CloseOn("close");
  scrollRect_.OnRowShown(*this, [this](ui::View row, int index) {
    ui::Label(row).SetRichText(pieces_.at(static_cast<std::size_t>(index)));
  });
}

void LegalTextDialog::Open() {
  if (LegalTextJsonData()) return SetUp();

  // The loading sign is the scene's: it may outlast this dialog, and ends with the scene.
  Loading::Open();
  // Sign and dialog are checked separately, since either may be gone when the reply comes.
  GetLegalText([sign = Loading::Instance(), dialog = Weak(this)] {
    if (sign) Loading::Close();
    if (dialog) dialog->SetUp();
  });
}

void LegalTextDialog::SetUp() {
  const std::string_view text = HeldText();
  if (text.empty()) return InstantDialog::OpenError();
  // Filled before the count is set, because a row that is shown looks up its piece by index.
  pieces_ = RichTextPieces(BoundedRichText(text, kLegalTextLimit), kPieceLimit);
  scrollRect_.SetCount(static_cast<int>(pieces_.size()));
  open_.Open();
  scrollRect_.ScrollToTop();
}

}  // namespace diraraz
