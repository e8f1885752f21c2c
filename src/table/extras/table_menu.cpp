/*
 * Ties the menu button and the back key to one menu, and lets the results screen open the same
 * defect report as the menu does. The dialog is built when first needed; Build then sets which
 * entries show from the table mode and connects them to the rules, the help, the settings or the
 * director's exits. Open is the shared way in, and does nothing while the director has no engine.
 */
#include "table/extras/table_menu.h"

#include "foundation/rules/rule_manager.h"
#include "foundation/scenes/scene_change.h"
#include "platform/scene/app.h"
#include "table/diraraz_manager.h"
#include "table/table_parts.h"

namespace diraraz {

TableMenu::TableMenu(const ui::View& scene, DirarazManager& director, RuleManager& rules)
    : director_(director),
      rules_(rules),
      settings_(scene.Child("settings"), SettingDialog::Host::Game),
      help_(TableAddOns::MakeHelp(scene, settings_, director.resumeSave)),
      dialog_(scene.Template("menuDialog"), [this](ui::View view) { return Build(view); }),
      abandonQuestion_(scene.Template("abandonQuestion")) {
  if (TableMode::TutorialMode()) scene.Set("activity", "レッスン");
  scene.Button("menu").OnClick(*this, [this] { Open(); });
  App::BackPressed().Subscribe(*this, [this] { OnBackKey(); });
  director.Parts().results.actions.defectReport = [this] { OpenDefectReport(); };
}

std::unique_ptr<DialogOpenClose> TableMenu::Build(const ui::View& view) {
  auto dialog = std::make_unique<DialogOpenClose>(view);
  dialog->CloseOn("close");

  // Each entry closes the menu before it acts, so that what it opens is not left sharing the
  // screen with the menu. The action is moved into the handler, which outlives this call.
  const auto offer = [&](std::string_view name, bool shown, std::function<void()> action) {
    const ui::Button entry = view.Button(name);
    entry.SetActive(shown);
    entry.OnClick(*this, [this, action = std::move(action)] {
      dialog_->Close();
      action();
    });
  };
  view.Child("onlineNote").SetActive(TableMode::OnlineMode());
  const TableExits& exits = director_.exits;
  offer("rulesInForce", true, [this] { rules_.OpenInGame(true); });
  offer("howToPlay", true, [this] {
    if (help_) help_->OpenHowToPlay();
  });
  offer("openSettings", true, [this] { settings_.Open(); });
  offer("reportDefect", true, [this] { OpenDefectReport(); });
  offer("saveAndLeave", TableMode::SingleMode() || TableMode::LimitMode(),
        [&exits] { exits.ReproductionSaveAndReturn(); });
  // The exit runs from the question's answer and not from the tap itself. The entry is hidden
  // while online matching is awaited, even in a computer game.
  offer("abandon", TableMode::CPUMode() && !TableMode::OnlineMatchingWaitMode(),
        [this, &exits] { abandonQuestion_->Ask([&exits] { exits.Abandon(); }); });
  return dialog;
}

// The entries are about the round, and a lesson has none until its opening is over.
void TableMenu::Open() {
  if (director_.HasEngine()) dialog_->Open();
}

void TableMenu::OpenDefectReport() const {
  if (help_) help_->OpenDefectReport();
}

// A press that closed a dialog is used up and does not open the menu as well. Presses during a
// scene change or after the end of the round do nothing.
void TableMenu::OnBackKey() {
  if (DialogOpenClose::CloseFrontmost() || SceneChange::IsActive()) return;
  if (!director_.IsRoundEnd()) Open();
}

}  // namespace diraraz
