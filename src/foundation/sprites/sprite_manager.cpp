/*
 * Builds picture names from folders, prefixes and numbers, and picks the skins of controls. The
 * chosen design is read from the setting manager at each call, so a new choice shows once a caller
 * asks again. Names made through `IfExists` turn empty when the picture is missing, while backs,
 * thumbnails and the card cover are returned unchecked.
 */
#include "foundation/sprites/sprite_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/card.h"

namespace diraraz::SpriteManager {
namespace {

constexpr std::string_view kBt1 = "bt_1_1";
constexpr std::string_view kBt2 = "bt_1_2";
constexpr std::string_view kBtRed = "bt_1_3";
constexpr std::string_view kBt5_1 = "bt_5_1";
constexpr std::string_view kBt5_2 = "bt_5_2";
constexpr std::string_view kTriangleBt1 = "bt_6_1";
constexpr std::string_view kTriangleBt2 = "bt_6_2";
constexpr std::string_view kIconStampOn = "icon_stump_on";
constexpr std::string_view kIconStampOff = "icon_stump_off";

std::string IfExists(std::string picture) { return ui::Image::Exists(picture) ? picture : ""; }

std::string Numbered(std::string_view prefix, int number) {
  return IfExists(fmt::format("{}{}", prefix, number));
}

int ChosenDesign() { return GetChosenIndex(SettingType::CardDesign); }

std::string Face(int design, int id) {
  return IfExists(fmt::format("cards/{}/face_{}", design, id));
}

// Each design has its own backs: back 2 of design 1 is `cards/1/back_2`.
std::string Back(int back) { return fmt::format("cards/{}/back_{}", ChosenDesign(), back); }

std::string Thumbnail(int design) { return fmt::format("cards/{}/thumbnail", design); }

std::string GradeIcon(int grade) { return Numbered("grades/", grade); }

// Types other than the two card settings have 0 choices, so `GetCardDesign` returns an empty list
// for them and `GetChosenIndex` returns 0.
int ChoiceCount(SettingType type) {
  if (type == SettingType::CardDesign) return kCardDesignCount;
  return type == SettingType::CardBack ? kCardBackCount : 0;
}

}  // namespace

int GetChosenIndex(SettingType type) {
  const int index = SettingManager::GetKey(type);
  // `GetKey` passes card indexes on unchecked, so the range is enforced here: with 3 backs, a
  // stored 3 or -1 becomes 0, and 2 stays.
  return index >= 0 && index < ChoiceCount(type) ? index : 0;
}

std::vector<std::string> GetCardDesign(SettingType type) {
  std::vector<std::string> pictures;
  for (int i = 0; i < ChoiceCount(type); ++i) {
    pictures.push_back(type == SettingType::CardBack ? Back(i) : Thumbnail(i));
  }
  return pictures;
}

std::string GetCardSprite(int id) { return Face(ChosenDesign(), id); }

std::string GetCardSpriteWatch(int id) { return Face(0, id); }

std::string GetCardBackSprite() { return Back(GetChosenIndex(SettingType::CardBack)); }

std::string GetCardEffectSprite() { return fmt::format("cards/{}/cover", ChosenDesign()); }

int GetImageSortNumber(int id) {
  if (GameUtil::IsJoker(id)) return id;
  // Suits follow each other in blocks of `kNumberNum`, and the minus 1 puts number 1 at the start
  // of its block: number 3 of suit 1 gives `kNumberNum` + 2.
  return static_cast<int>(CardUtil::GetSult(id)) * kNumberNum + CardUtil::GetNum(id) - 1;
}

std::string GetRuleIconSprite(int index) { return Numbered("rules/", index); }

std::string GetRankSprite(int rank) { return Numbered("places/", rank); }

std::string GetJobSprite(Job job) { return Numbered("jobs/", static_cast<int>(job)); }

std::string GetMissionSprite(MissionType mission) {
  return Numbered("missions/", static_cast<int>(mission));
}

std::string GetLogoSprite(int boardEventType) {
  return Numbered("logos/logo_yaku_", boardEventType);
}

std::string GetIconStampSprite(bool isOn) { return GetText(isOn ? kIconStampOn : kIconStampOff); }

bool IsAbleGradeSprite(int grade) { return !GradeIcon(grade).empty(); }

std::string GetGradeSprite(int grade) {
  if (IsAbleGradeSprite(grade)) return GradeIcon(grade);
  // Counts up from 1 to the first missing icon: with icons 1 to 10, grade 12 gets icon 10. The
  // icons must be numbered without gaps, since the count stops at the first one.
  int last = 0;
  while (IsAbleGradeSprite(last + 1)) ++last;
  return GradeIcon(last);
}

std::string GetText(std::string_view name) {
  // Only the letters A to Z are lowered, whatever the locale, so `Icon_Stump_ON` becomes
  // `sprites/icon_stump_on`.
  std::string picture = fmt::format("sprites/{}", name);
  std::ranges::transform(picture, picture.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return IfExists(std::move(picture));
}

void ButtonSetting(const ui::Button& button, bool active) { button.SetSkin(active ? kBt1 : kBt2); }

void ButtonSettingRed(const ui::Button& button, bool active) {
  button.SetSkin(active ? kBtRed : kBt2);
}

// The numbering runs against that of `ButtonSetting`: here the active skin is the one ending in 2.
void ButtonSetting5(const ui::Button& button, bool active) {
  button.SetSkin(active ? kBt5_2 : kBt5_1);
}

void DropdownSetting(const ui::Dropdown& dropdown, bool active) {
  dropdown.SetSkin(active ? kBt1 : kBt2);
}

// Drop-downs pair these two skins the other way round than buttons do.
void DropdownSetting5(const ui::Dropdown& dropdown, bool active) {
  dropdown.SetSkin(active ? kBt5_1 : kBt5_2);
}

void TriangleButtonSetting(TriangleButton& tb, bool active) {
  // When `Active()` is false, `isActive` and the colours all stay as they were.
  if (!tb.Active()) return;
  tb.isActive = active;
  tb.button.SetSkin(active ? kTriangleBt1 : kTriangleBt2);

  const Color bright = active ? kTriangleActiveColor : kTriangleNonActiveColor;
  // The text and the icon may be absent. Both take the bright colour, and the frames take the dark
  // one of the same state.
  if (tb.popText) tb.popText.SetColor(bright);
  if (tb.icon) tb.icon.SetTint(bright);
  for (const ui::Node& frame : tb.popFrames) {
    frame.Set("color", active ? kTriangleActiveDarkColor : kTriangleNonActiveDarkColor);
  }
}

void PageDotsSetting(const ui::Node& dots, int page, int max) {
  dots.Set("count", max);
  dots.Set("currentIndex", page);
}

}  // namespace diraraz::SpriteManager
