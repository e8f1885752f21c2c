#include "debug/diraraz_debug_manager.h"

#include "base/log.h"
#include "debug/debug_object.h"
#include "debug/meesage_pack_test.h"
#include "server/url.h"
#include "server/user_custom.h"
#include "shell/support/report/defect_report_manager.h"
#include "table/diraraz_manager.h"

namespace diraraz {

DirarazDebugManager::DirarazDebugManager(ui::View view)
    : Singleton(this), view_(std::move(view)), menu_(view_.Child("menu")) {
  DebugObject::Mark(view_);
  ShowMenu(false);
  view_.Button("toggle").OnClick(*this, [this] { ShowMenu(!menu_.IsActive()); });
  view_.Button("defectReport").OnClick(*this, [this] { Debug_DefectReport(); });
  view_.Button("recordTest").OnClick(*this, [this] { RecordTest(); });
  view_.Button("title").OnClick(*this, [] { Title(); });
  view_.Button("handDebugOpen").OnClick(*this, [this] { handDebugManager_.OpenAndUpdate(); });
  view_.Button("aiDebugOpen").OnClick(*this, [this] { aiDebugManager_.Toggle(); });
  view_.Button("bonusResult").OnClick(*this, [this] {
    if (dirarazManager_ && dirarazManager_->HasEngine()) dirarazManager_->DebugMasterBonusResult();
  });
}

DirarazDebugManager::~DirarazDebugManager() = default;

void DirarazDebugManager::Init(DirarazManager& director) {
  if (!DebugMode()) return;
  dirarazManager_ = &director;
  handDebugManager_.Init(director);
  commandDebugManager_.Init(director);
  aiDebugManager_.Init(director);
}

std::string DirarazDebugManager::GetReproductionString() const {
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
  recordTest_ = std::make_unique<MeesagePackTest>();
  recordTest_->domain = Url::MvcUrl() + "/";
  recordTest_->url = "Ad/GetAdListWithPlatform";
  recordTest_->dicList = {{"generateId", UserCustom::GenerateId()}};
}

void DirarazDebugManager::ShowMenu(bool shown) const {
  menu_.SetActive(shown);
  view_.Button("toggle").SetText(shown ? "DEBUG ▲" : "DEBUG ▼");
}

}  // namespace diraraz
