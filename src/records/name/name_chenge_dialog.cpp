/*
 * Leads the player through a change of name. A name from the input dialog first passes the local
 * checks, then goes to the server while the loading display is up, and is stored only if accepted.
 * The answer closes the input dialog and opens the message of success or failure. An action that
 * waited for the name runs as the success message starts to close.
 */
#include "records/name/name_chenge_dialog.h"

#include "base/outside_text.h"
#include "foundation/dialogs/loading.h"
#include "foundation/save/save_data.h"
#include "foundation/sprites/sprite_manager.h"
#include "records/name/ng_word.h"
#include "server/mvc_request_extensions.h"

namespace diraraz {

// "close" is looked up inside the input dialog, because all four dialogs are told to close on an
// item of that name.
NameChengeDialog::NameChengeDialog(ui::View view)
    : Singleton(this),
      nameInputDialog_(view.Child("nameInputDialog")),
      successDialog_(view.Child("nameChengeSuccessDialog")),
      banKeywardDialog_(view.Child("nameChengeBanKeywardDialog")),
      failureDialog_(view.Child("nameChengeFailureDialog")),
      infoText_(view.Label("nameInputInfoText")),
      inputField_(view.TextField("nameChengeInputField")),
      okButton_(view.Button("okButton")),
      closeButton_(view.Child("nameInputDialog").Button("close")) {
  for (auto* dialog : {&nameInputDialog_, &successDialog_, &banKeywardDialog_, &failureDialog_}) {
    dialog->CloseOn("close");
  }
  okButton_.OnClick(*this, [this] { NameChenge(); });
  inputField_.OnSubmit(*this, [this] { NameChenge(); });
  inputField_.OnChanged(*this, [this](const std::string&) { InputFieldValueChange(); });
  // The field takes the focus once the opening has ended, and again below when the message about a
  // refused name has closed, so that the player can type on at once.
  nameInputDialog_.openEndEvent.Subscribe(*this, [this] { inputField_.Focus(); });
  successDialog_.closeStartEvent.Subscribe(*this, [this] { NameChengeSuccess(); });
  banKeywardDialog_.closeEndEvent.Subscribe(*this, [this] { inputField_.Focus(); });
}

void NameChengeDialog::NameChange(const Owner& owner, std::string_view name,
                                  std::function<void(bool)> result) {
  const Form form = Form().GenerateId("generateId").Add("name", name).Ver().Platform();
  MvcRequestExtensions::Post<MessagePackObjectBase>(
      owner, Url::Online("UpdateUserName"), form, [result = std::move(result)](const auto& reply) {
        // Any request that brings no reply value counts as a refusal.
        if (result) result(reply.has_value());
      });
}

void NameChengeDialog::OpenInputDialog(std::function<void()> nameChengeSuccess, bool closeAble,
                                       bool requestRename) {
  // `requestRename` outweighs `closeAble`: with both true there is still no way out.
  const bool hasWayOut = closeAble && !requestRename;
  closeButton_.SetActive(hasWayOut);
  // Without a way out the back key stays with the dialog too, as a click stays on it, and does not
  // leave the screen behind it.
  nameInputDialog_.CloseOnBackKey([this, hasWayOut] {
    if (hasWayOut) nameInputDialog_.Close();
  });
  // Also puts the stored name back into the field, so that text left from an earlier visit is
  // gone.
  UpdateUserNameTexts();
  infoText_.SetText(requestRename ? "ユーザー名が不適切なため\n名前の変更をお願いします"
                                  : "ゲーム中で使用する名前を入力してください");
  nameInputDialog_.Open();
  // Replaces an action still held from an earlier opening that did not end in success.
  nameChengeSuccess_ = std::move(nameChengeSuccess);
}

void NameChengeDialog::AddUserNameText(ui::Label label) {
  userNameTexts_.push_back(std::move(label));
  // Refreshes all the labels and resets the input field too, so anything typed there is lost.
  UpdateUserNameTexts();
}

void NameChengeDialog::UpdateUserNameTexts() {
  const std::string name = SaveData::UserName.Get();
  for (const ui::Label& label : userNameTexts_) {
    // Labels show the name as `NameCheck` returns it, while the field below gets it unchanged for
    // editing. A label that tests false is skipped but stays in the list.
    if (label) label.SetText(SaveData::NameCheck(name));
  }
  inputField_.SetText(name);
  InputFieldValueChange();
}

void NameChengeDialog::InputFieldValueChange() {
  // Looks only for an empty field; the word filter waits until the name is submitted.
  SpriteManager::ButtonSetting(okButton_, !inputField_.Text().empty());
}

void NameChengeDialog::NameChenge() {
  // The Enter key reaches the field through everything that blocks the pointer.
  if (loading_ || nameInputDialog_.IsAnime() || banKeywardDialog_.IsActive()) return;

  const std::string newName = inputField_.Text();
  if (newName.empty()) return;
  // Others would see such a name cleaned, and so not as it was chosen.
  if (!NGWord::BanNameCheck(newName) || HasHiddenCharacters(newName)) {
    return banKeywardDialog_.Open();
  }

  // Set before the request leaves and cleared in `ShowAnswer`, so a second submit in between does
  // nothing.
  loading_ = true;
  Loading::Open();
  // The application owns the request, so leaving the scene does not cancel it. The dialog may be
  // gone by the time of the answer, hence the weak reference, and the name is captured by value.
  NameChange(Owner::App(), newName, [newName, self = Weak(this)](bool accepted) {
    // Stored before `ShowAnswer`, which reads the stored name back for the labels, and stored even
    // when the dialog no longer exists.
    if (accepted) SaveData::UserName.Set(newName);
    if (self) self->ShowAnswer(accepted);
  });
}

void NameChengeDialog::ShowAnswer(bool accepted) {
  loading_ = false;
  Loading::Close();
  nameInputDialog_.Close();
  if (accepted) UpdateUserNameTexts();
  (accepted ? successDialog_ : failureDialog_).Open();
}

void NameChengeDialog::NameChengeSuccess() {
  // The member is emptied before the action runs, so the action runs once and may itself open the
  // dialog with a new one.
  if (const auto action = std::exchange(nameChengeSuccess_, nullptr)) action();
}

}  // namespace diraraz
