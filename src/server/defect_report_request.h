// A defect report for the support desk: a description and the data that goes with it, posted to
// the server. The table's report dialog (`DefectReportManager`) sends what the player writes
// through it, and the homes and the online table send what they notice themselves.
#pragma once

#include <functional>
#include <string_view>

namespace diraraz {

class DefectReportRequest {
 public:
  // The one way for any report to the server. The outcome is logged, or told to `sent` instead.
  static void Send(std::string_view description, std::string_view dataTex,
                   std::function<void(bool success)> sent = {});
};

}  // namespace diraraz
