// Tells which picture belongs to a card, a rank or an effect, and gives controls their skins.
//
// A picture is a name for `ui::Image::SetPicture`. Where there is none the name is empty, which
// shows nothing. The skins are drawn by the kit, each with its own pressed and disabled looks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/job.h"
#include "engine/mission_type.h"
#include "foundation/settings/setting_manager.h"
#include "foundation/sprites/triangle_button.h"

namespace diraraz::SpriteManager {

inline constexpr int kCardDesignCount = 2;
inline constexpr int kCardBackCount = 3;

inline constexpr Color kTriangleActiveColor{0xFBD765};
inline constexpr Color kTriangleNonActiveColor{0xB7CDB0};
inline constexpr Color kTriangleActiveDarkColor{0x934F19};
inline constexpr Color kTriangleNonActiveDarkColor{0x4A5B44};

// The player's choice of `CardDesign` or `CardBack`. One that does not exist reads as the first.
int GetChosenIndex(SettingType type);

// What there is to choose from: the designs' thumbnails, or the backs of the chosen design.
std::vector<std::string> GetCardDesign(SettingType type);

std::string GetCardSprite(int id);
std::string GetCardSpriteWatch(int id);  // Always of the first design.
std::string GetCardBackSprite();
std::string GetCardEffectSprite();  // The cover over a card that cannot be played.

// A card's place when the deck is laid out suit by suit from ace to king, the jokers last.
int GetImageSortNumber(int id);

std::string GetRuleIconSprite(int index);
std::string GetRankSprite(int rank);  // From 1.
std::string GetJobSprite(Job job);
std::string GetMissionSprite(MissionType mission);
std::string GetLogoSprite(int boardEventType);
std::string GetIconStampSprite(bool isOn);

// A grade without an icon of its own gets the last one.
bool IsAbleGradeSprite(int grade);
std::string GetGradeSprite(int grade);

// An interface picture by its bare name, in any case.
std::string GetText(std::string_view name);

// These change the look alone: a button that looks off can still be pressed.
void ButtonSetting(const ui::Button& button, bool active);
void ButtonSettingRed(const ui::Button& button, bool active = true);
void ButtonSetting5(const ui::Button& button, bool active);
void DropdownSetting(const ui::Dropdown& dropdown, bool active);
void DropdownSetting5(const ui::Dropdown& dropdown, bool active);
void TriangleButtonSetting(TriangleButton& tb, bool active);

// `dots` is the kit's `PageDots`.
void PageDotsSetting(const ui::Node& dots, int page, int max);

}  // namespace diraraz::SpriteManager
