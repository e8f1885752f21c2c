/*
 * Builds the picker on first use, then redraws both rows from the sprite manager at each opening
 * and after each choice. A click goes through `Select` to the setting manager, and the redraw
 * reads the stored choice back, so the rows keep no selection of their own. The guidance step only
 * moves forward, so it opens the picker at most once.
 */
#include "foundation/settings/card_design_manager.h"

#include "foundation/save/save_data.h"
#include "foundation/sprites/sprite_manager.h"

namespace diraraz {
namespace {

// Steps of `SaveData::CardDesignGuidanceFrag`.
enum Guidance { kNotYet, kDue, kDone };

bool IsDefault(SettingType type) {
  return SettingManager::GetKey(type) == SettingManager::GetDefault(type);
}

}  // namespace

void CardDesignManager::CardDesignGuidanceFragCheck() {
  if (SaveData::CardDesignGuidanceFrag.Get() == kNotYet) SaveData::CardDesignGuidanceFrag.Set(kDue);
}

void CardDesignManager::OpenIfGuidanceIsDue() {
  if (SaveData::CardDesignGuidanceFrag.Get() != kDue) return;
  // Done is stored before the check, so a player who has already changed a design uses up the
  // guidance without seeing the picker.
  SaveData::CardDesignGuidanceFrag.Set(kDone);
  if (IsDefault(SettingType::CardDesign) && IsDefault(SettingType::CardBack))
    Show({.waitOpen = true});
}

void CardDesignManager::Show(DialogFlags flags) {
  // `flags` count only in the call that builds the dialog; later calls reuse it as it is.
  if (!view_) {
    view_.emplace("foundation/settings/CardDesignManager.qml", place_);
    dialog_.emplace(*view_, flags).CloseOn("close");
    AddRow(SettingType::CardDesign, "faces");
    AddRow(SettingType::CardBack, "backs");
  }
  LayOut();
  dialog_->Open();
}

void CardDesignManager::AddRow(SettingType settingType, std::string_view content) {
  const auto build = [this, settingType](ui::View view) {
    // The node lives on the heap, so the reference kept by its click handler stays valid when the
    // pointer is moved.
    auto node = std::make_unique<CardDesignNode>(CardDesignNode{ui::Button(view), settingType});
    node->view.OnClick(*this, [this, &node = *node] { Select(node); });
    return node;
  };
  cardDesignLayout_.push_back(
      {settingType, {view_->Template("node"), view_->Child(content), build}});
}

void CardDesignManager::LayOut() {
  for (auto& [settingType, objectPool] : cardDesignLayout_) {
    const std::vector<std::string> sprites = SpriteManager::GetCardDesign(settingType);
    const int chosen = SpriteManager::GetChosenIndex(settingType);

    objectPool.Clear();
    for (int num = 0; num < std::ssize(sprites); ++num) {
      CardDesignNode& node = objectPool.GetObject();
      node.num = num;
      node.view.Set("picture", sprites[num]);
      node.view.Set("selected", num == chosen);
    }
  }
}

// Another face design brings other backs.
void CardDesignManager::Select(const CardDesignNode& node) {
  // `node` belongs to a pool that `LayOut` clears, so its fields are read first.
  SettingManager::SetKey(node.settingType, node.num);
  LayOut();
}

}  // namespace diraraz
