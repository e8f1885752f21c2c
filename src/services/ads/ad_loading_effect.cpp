/*
 * Builds the hidden cover at the first request and, while it is up, turns its image by 45 degrees
 * every 0.125 seconds, about one turn a second.
 */
#include "services/ads/ad_loading_effect.h"

#include "platform/scene/clock.h"

namespace diraraz {
namespace {

constexpr float kStepSeconds = 0.125f;
constexpr float kStepAngle = -45;

}  // namespace

ui::Node AdLoadingEffect::Cover() {
  if (!view_) {
    view_.emplace("services/ads/AdLoading.qml", ui::Layer::Popup);
    view_->SetActive(false);
    loadingImage_ = view_->Child("loadingImage");
  }
  return *view_;
}

void AdLoadingEffect::Update() {
  if (!IsActive()) return;
  rotateTimer_ -= Time::UnscaledDelta();
  if (rotateTimer_ >= 0) return;
  // Starts afresh rather than adding, so a long frame turns the image by one step only.
  rotateTimer_ = kStepSeconds;
  loadingImage_.SetRotation(loadingImage_.Rotation() + kStepAngle);
}

}  // namespace diraraz
