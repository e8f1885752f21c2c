// Screen views and button events, each sent as one GET to the collection address of the settings.
// A hit is never tried again, and its answer is only logged.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/controls.h"

namespace diraraz {

namespace GoogleAnalytics {

void LogScreen(std::string_view screenName);
void LogEvent(std::string_view eventName, std::string_view description);

// The client id of every hit: the device's id, as it was at the first one.
std::string DeviceUniqueIdentifier();

}  // namespace GoogleAnalytics

namespace GoogleAnalyticsScreenGame {

// Reports the card table under the name of its mode. In any other scene it does nothing.
void LogScreen();

}  // namespace GoogleAnalyticsScreenGame

// Reports a screen view when its scene wakes: `GoogleAnalyticsScreen analytics_{"Title"};`
class GoogleAnalyticsScreen : public Component {
 public:
  explicit GoogleAnalyticsScreen(std::string title) : title_(std::move(title)) {}

 private:
  void Awake() override { GoogleAnalytics::LogScreen(title_); }

  std::string title_;
};

// Reports every click of a button: `GoogleAnalyticsEvent single_{view_.Button("single"),
// "Single"};`
class GoogleAnalyticsEvent : public Owner {
 public:
  GoogleAnalyticsEvent(const ui::Button& button, std::string description,
                       std::string eventName = "Click") {
    button.OnClick(*this, [eventName = std::move(eventName), description = std::move(description)] {
      GoogleAnalytics::LogEvent(eventName, description);
    });
  }
};

}  // namespace diraraz
