#include "support/hub_journey.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "platform/os/settings.h"

namespace diraraz {

HubJourney::HubJourney() {
  server.Hub().Configure([](devserver::HubOptions& options) { options.timeScale = 0.1; });
  Settings::Override("hub/port", std::to_string(server.HubPort()));
}

void HubJourney::WaitUntil(const std::function<bool()>& condition, double patience,
                           std::source_location where) {
  try {
    WaitInRealTime(app, condition, patience);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("line {}: {}", where.line(), error.what()));
  }
}

}  // namespace diraraz
