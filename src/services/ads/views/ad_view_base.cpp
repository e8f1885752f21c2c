/*
 * Keeps the status and the listeners for the views of both networks, and relays each event after
 * recording it.
 */
#include "services/ads/views/ad_view_base.h"

#include "platform/os/settings.h"

namespace diraraz {

AdViewBase::AdViewBase(std::string_view name, std::string_view unitSetting)
    : name_(name), unitId_(Settings::Text(unitSetting)) {}

void AdViewBase::LoadAd(const AdListeners& listeners) {
  status_ = AdStatus::Loading;
  listeners_ = listeners;
}

void AdViewBase::ShowAd(const AdListeners& listeners) {
  status_ = AdStatus::Show;
  AddListeners(listeners);
}

void AdViewBase::CloseAd(const AdListeners& listeners) {
  // New listeners are added first so that they hear this close too; the list is cleared after it
  // has gone out.
  AddListeners(listeners);
  OnAdClosed();
  listeners_.clear();
}

void AdViewBase::HideAd(const AdListeners& listeners) { AddListeners(listeners); }

void AdViewBase::OnAdLoaded() {
  status_ = AdStatus::Loaded;
  AdEventRelay::OnAdLoaded();
}

void AdViewBase::OnAdFailedToLoad() {
  status_ = AdStatus::FailedToLoad;
  AdEventRelay::OnAdFailedToLoad();
}

void AdViewBase::OnAdClosed() {
  status_ = AdStatus::None;
  AdEventRelay::OnAdClosed();
}

void AdViewBase::MarkHidden() {
  // A hide during loading or after a close must not make the view look loaded.
  if (status_ == AdStatus::Show) status_ = AdStatus::Loaded;
}

// Duplicates are not filtered: a listener passed twice is entered twice.
void AdViewBase::AddListeners(const AdListeners& listeners) {
  listeners_.insert(listeners_.end(), listeners.begin(), listeners.end());
}

}  // namespace diraraz
