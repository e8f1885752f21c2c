/*
 * Holds the explanation of the consent step in Japanese and English, and a check that calls its
 * callback before it returns.
 */
#include "shell/root/att_manager.h"

#include "platform/os/device.h"

namespace diraraz {
namespace {

constexpr ATTManager::LanguageContent kJapanese{
    .title = "快適なゲームプレイのために",
    .message =
        "トラッキング（追跡）を許可すると、\n"
        "あなたに最適化された広告を提供します。\n\n"
        "個人を特定できるような情報は取得されず、\n"
        "あなたのゲーム体験向上のために役立てられます。\n"
        "許可しなくても、ゲームプレイに\n"
        "支障はありません。",
    .button = "次へ"};

constexpr ATTManager::LanguageContent kEnglish{
    .title = "Help us keep ads relevant to you",
    .message =
        "We would like to provide you with personalized ads for your best gaming experience.\n\n"
        "Interaction with other application will be tracked for our self-improvement and ad "
        "customization.\n"
        "This app will not be effected in any way whether the function is allowed or not.",
    .button = "Continue"};

}  // namespace

// Compares the whole language name, so any other value, an empty one included, leads to the
// English text.
bool ATTManager::LanguageContent::IsJp() { return Device::Language() == "Japanese"; }

// Replaces all three texts at once. They are views of string literals, which last as long as the
// program, so nothing has to be kept alive for them.
void ATTManager::LanguageContent::SetUp() { *this = IsJp() ? kJapanese : kEnglish; }

void ATTManager::Check(const std::function<void()>& finishAction) const {
  if (finishAction) finishAction();
}

}  // namespace diraraz
