/*
 * Moves an account between devices: one panel issues a code and password, the other redeems them.
 * Both ways first upload the local data, then make their call in a routine that belongs to the app
 * and may outlast this screen. `isBusy_` keeps a second request from starting while one runs, and
 * `isSuccess_` blocks further ones after a takeover. Outcomes other than an issued code are told
 * in the error dialog, whose closing after a success reloads the title.
 */
#include "server/takeover/device_chenge_controller.h"

#include "base/log.h"
#include "base/text.h"
#include "foundation/scenes/title_requests.h"
#include "platform/os/clipboard.h"
#include "server/mvc_request_extensions.h"
#include "server/takeover/cloud_save.h"
#include "server/takeover/device_change_json.h"
#include "session/stamps/stamp_shop_state.h"

namespace diraraz {
namespace {

constexpr std::string_view kCallFailed = "通信に失敗しました";

// Only called for a refusal. A number that has no case here, such as a new one from the server,
// gets the general text for a failed call.
std::string_view Explain(RedeemResult refusal) {
  switch (refusal) {
    case RedeemResult::InvalidCode:
      return "無効な引き継ぎコードです";
    case RedeemResult::Expired:
      return "有効期限が過ぎています";
    case RedeemResult::NoData:
      return "引き継ぎデータが特定できません";
    case RedeemResult::SameAccount:
      return "引き継ぎ先が同じデータです";
    case RedeemResult::VersionTooOld:
      return "最新のバージョンに更新してください";
    case RedeemResult::DeletionRequested:
      return "アカウント削除申請中のため\n引き継ぎできません";
    default:
      return kCallFailed;
  }
}

// Turns the callback into something that a routine can await. The callback holds its own copy of
// `uploaded`, so it can resolve it after this function has returned.
Pending<bool> Upload() {
  const Pending<bool> uploaded;
  CloudSave::RecordSaveServer([uploaded](bool saved) { uploaded.Resolve(saved); });
  return uploaded;
}

Pending<std::optional<DeviceChangeJson>> Call(std::string_view action, const Form& form) {
  return MvcRequestExtensions::Fetch<DeviceChangeJson>(Url::Device(action), form);
}

}  // namespace

// Both panels have the same two fields, so they share this type. The parameter is moved into
// `view` first, and the rest must be taken from there.
DeviceChengeController::DeviceChengeContent::DeviceChengeContent(ui::View panel)
    : view(std::move(panel)),
      dialog(view),
      takeOverCode(view.TextField("takeOverCode")),
      serial(view.TextField("serial")) {
  dialog.CloseOn("close");
}

DeviceChengeController::DeviceChengeController(ui::View view)
    : view_(view),
      choice_(view.Child("choice")),
      issue_(view.Child("issue")),
      inheritance_(view.Child("inheritance")),
      errorDialog_(view.Child("errorDialog"), {.forceChenge = true}),
      errorTitle_(view.Child("errorDialog").Label("title")) {
  choice_.CloseOn("close");
  view.Button("issueCode").OnClick(*this, [this] { Issue(); });
  view.Button("openInheritance").OnClick(*this, [this] { inheritance_.dialog.Open(); });

  BindCopy("codeButton", issue_.takeOverCode, "引き継ぎコードをコピーしました");
  BindCopy("serialButton", issue_.serial, "パスワードをコピーしました");

  const auto pasteInto = [](ui::TextField field) {
    return [field] { field.SetText(Trim(Clipboard::Text())); };
  };
  // These names also occur in the issuing panel. Looking them up in the panel's own view keeps the
  // two apart.
  inheritance_.view.Button("codeButton").OnClick(*this, pasteInto(inheritance_.takeOverCode));
  inheritance_.view.Button("serialButton").OnClick(*this, pasteInto(inheritance_.serial));
  inheritance_.takeOverCode.OnSubmit(*this, [this] { inheritance_.serial.Focus(); });
  view.Button("redeem").OnClick(*this, [this] { Inheritance(); });

  view.Button("errorClose").OnClick(*this, [this] { ErrorDialogClose(); });
  errorDialog_.CloseOnBackKey();
}

// The field is read at the click and not here, since its text only comes with `ShowCode`.
void DeviceChengeController::BindCopy(std::string_view button, ui::TextField field,
                                      std::string notice) {
  issue_.view.Button(button).OnClick(*this, [this, field, notice] {
    Clipboard::SetText(field.Text());
    view_.Set("copyNotice", notice);
  });
}

void DeviceChengeController::Issue() {
  if (isBusy_ || isSuccess_) return;
  SetBusy(true);
  StartRoutine(Owner::App(), RunIssue(this));
}

void DeviceChengeController::Inheritance() {
  // The texts are copied now, so later edits in the fields do not change the request under way. An
  // empty field ends the attempt without a message.
  const std::string code = inheritance_.takeOverCode.Text();
  const std::string password = inheritance_.serial.Text();
  if (isBusy_ || isSuccess_ || code.empty() || password.empty()) return;
  SetBusy(true);
  StartRoutine(Owner::App(), RunInheritance(this, code, password));
}

// The code is asked for only after the upload has worked, so that the server has this device's
// current data. The screen can end during either wait, so it is tested after each one.
Routine DeviceChengeController::RunIssue(Weak<DeviceChengeController> screen) {
  const bool uploaded = co_await Upload();
  if (!uploaded) {
    if (screen) screen->ShowMessage(kCallFailed);
    co_return;
  }
  const Form form = Form().GenerateId();
  const auto reply = co_await Call("CreateChangeCode", form);
  if (screen) screen->ShowCode(reply);
}

// The code and password are taken by value because the routine goes on after the caller's own
// strings are gone.
Routine DeviceChengeController::RunInheritance(Weak<DeviceChengeController> screen,
                                               std::string code, std::string password) {
  const bool uploaded = co_await Upload();
  if (!uploaded) {
    if (screen) screen->ShowMessage(kCallFailed);
    co_return;
  }
  const Form form = Form().GenerateId().Add("name", code).Add("password", password);
  const auto reply = co_await Call("ExecuteDeviceChange", form);
  // There are two ways to fail: no reply at all, or a reply that carries a refusal. Neither
  // touches the local data.
  if (!reply || reply->errorCode != RedeemResult::Success) {
    if (screen) screen->ShowFailure(reply ? Explain(reply->errorCode) : kCallFailed);
    co_return;
  }
  // Not tied to the screen: once the server has accepted the code, the data is replaced even if
  // the player has left.
  CloudSave::Restore(reply->dto);
  StampShopState::Get().Reset();
  if (screen) screen->ShowSuccess();
}

void DeviceChengeController::SetBusy(bool busy) {
  isBusy_ = busy;
  view_.Set("busy", busy);
}

void DeviceChengeController::ShowCode(const std::optional<DeviceChangeJson>& reply) {
  // Lifted before the check, so the buttons work again after a failed call as well.
  SetBusy(false);
  if (!reply) return LogInfo("failure");
  issue_.takeOverCode.SetText(reply->name);
  issue_.serial.SetText(reply->password);
  view_.Label("expirationDate").SetText(reply->expirationDatetime);
  // The notice of an earlier copy would otherwise stand beside the new code.
  view_.Set("copyNotice", "");
  issue_.dialog.Open();
}

void DeviceChengeController::ShowSuccess() {
  // Set before `ShowMessage`, which lifts the busy state. From then on this flag alone keeps
  // `Issue` and `Inheritance` from starting.
  isSuccess_ = true;
  // With the back key off, the close button is the way on, and it leads through `ErrorDialogClose`
  // to the reload.
  errorDialog_.CloseOnBackKey(false);
  errorTitle_.SetText("引き継ぎ成功");
  ShowMessage("成功しました");
}

void DeviceChengeController::ShowFailure(std::string_view text) {
  errorTitle_.SetText("引き継ぎ失敗");
  ShowMessage(text);
}

// Ends the busy state for the paths that finish in this dialog. The title is left as it is, so
// `ShowSuccess` and `ShowFailure` set it first.
void DeviceChengeController::ShowMessage(std::string_view text) {
  SetBusy(false);
  view_.Label("errorText").SetText(text);
  errorDialog_.Open();
}

void DeviceChengeController::ErrorDialogClose() {
  // Only a failure really closes the dialog. After a success it stays open over the screen until
  // the title reloads.
  if (!isSuccess_) return errorDialog_.Close();
  // `exchange` returns the old value: the first press gets false and goes on, a second gets true
  // and stops, so the reload is asked for once.
  if (std::exchange(isSceneChange_, true)) return;
  TitleRequests::Get().IsForceLogin = true;
  CloudSave::LoadTitle();
}

}  // namespace diraraz
