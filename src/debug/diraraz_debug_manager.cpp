/*
 * Builds the developers' panel on the card table and passes the round's director on to the hand,
 * command and AI tools. The switch is read when the object is built and again in Init. Until Init
 * has stored a director, the actions that need a running round do nothing or work with an empty
 * replay text.
 */
#include "debug/diraraz_debug_manager.h"

#include "base/log.h"
#include "debug/meesage_pack_test.h"
#include "foundation/widgets/debug_object.h"
#include "server/url.h"
#include "server/user_custom.h"
#include "shell/support/report/defect_report_manager.h"
#include "table/diraraz_manager.h"

namespace diraraz {

DirarazDebugManager::DirarazDebugManager(ui::View place)
    : Singleton(this), place_(std::move(place)) {
  if (DebugMode()) BuildPanel();
}

void DirarazDebugManager::BuildPanel() {
  const ui::Screen& panel = panel_.emplace("debug/DebugRoot.qml", place_.Child("panel"));
  menu_ = panel.Child("menu");
  DebugObject::Mark(panel);
  // The menu starts closed; this also gives the toggle its first caption, and needs `panel_` and
  // `menu_` to be set already.
  ShowMenu(false);
  panel.Button("toggle").OnClick(*this, [this] { ShowMenu(!menu_.IsActive()); });
  panel.Button("defectReport").OnClick(*this, [this] { Debug_DefectReport(); });
  panel.Button("recordTest").OnClick(*this, [this] { RecordTest(); });
  panel.Button("title").OnClick(*this, [] { Title(); });
  panel.Button("handDebugOpen").OnClick(*this, [this] { handDebugManager_.OpenAndUpdate(); });
  panel.Button("aiDebugOpen").OnClick(*this, [this] { aiDebugManager_.Toggle(); });
  panel.Button("bonusResult").OnClick(*this, [this] {
    if (dirarazManager_ && dirarazManager_->HasEngine()) dirarazManager_->DebugMasterBonusResult();
  });
}

// Defined here, where MeesagePackTest is a complete type: the header only declares it, and the
// unique_ptr must be able to delete it.
DirarazDebugManager::~DirarazDebugManager() = default;

void DirarazDebugManager::Init(DirarazManager& director) {
  if (!DebugMode()) return;
  dirarazManager_ = &director;
  handDebugManager_.Init(director);
  commandDebugManager_.Init(director);
  aiDebugManager_.Init(director);
}

std::string DirarazDebugManager::GetReproductionString() const {
  // A director may be known while its engine is not there yet, so both are checked before the save
  // is read.
  if (!dirarazManager_ || !dirarazManager_->HasEngine()) return {};
  return dirarazManager_->resumeSave.GetReproductionString(true);
}

void DirarazDebugManager::Debug_DefectReport() const {
  DefectReportManager::Send("", GetReproductionString(), [](bool success) {
    if (success) LogInfo("Debug_DefectReport Success");
  });
}

void DirarazDebugManager::Title() { TableExits::Title(); }

void DirarazDebugManager::RecordTest() {
  // A second click destroys the test before it and starts with a new one.
  recordTest_ = std::make_unique<MeesagePackTest>();
  recordTest_->domain = Url::MvcUrl() + "/";
  recordTest_->url = "Ad/GetAdListWithPlatform";
  recordTest_->dicList = {{"generateId", UserCustom::GenerateId()}};
}

void DirarazDebugManager::ShowMenu(bool shown) const {
  menu_.SetActive(shown);
  panel_->Button("toggle").SetText(shown ? "DEBUG ▲" : "DEBUG ▼");
}

}  // namespace diraraz
