// The developers' panel of the card table, and the tools' names for their switch (`DebugSwitch`).
//
// The panel is the tools' part of the table scene (`TableTools`). With the switch off it is not
// even built, and does nothing; with it on, the director hands it each round as the round is built.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "debug/ai/ai_debug_manager.h"
#include "debug/command/command_debug_manager.h"
#include "debug/hand/hand_debug_manager.h"
#include "foundation/settings/debug_switch.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"
#include "table/table_tools.h"

namespace diraraz {

class DirarazManager;
class MeesagePackTest;

class DirarazDebugManager : public TableTools, public Singleton<DirarazDebugManager> {
 public:
  static bool DebugMode() { return DebugSwitch::On(); }
  // Tests set it; the app only ever turns it off.
  static void SetDebugMode(bool on) { DebugSwitch::Set(on); }

  // `place` is the item of the table scene that holds the panel and the places of its tools, all
  // built only when the switch is on as the table is.
  explicit DirarazDebugManager(ui::View place);
  ~DirarazDebugManager() override;

  // The director of the round that has just been built. Kept only with the switch on.
  void Init(DirarazManager& director) override;
  DirarazManager* Director() const { return dirarazManager_; }

  // The replay text of the running round, always as a bare start record; empty without a round.
  std::string GetReproductionString() const;

  // Sends the running round to the server's defect report, with no words of the player's.
  void Debug_DefectReport() const;

  static void Title();

  HandDebugManager& HandDebug() { return handDebugManager_; }
  // Posts to the development server's older placement list and logs what comes back.
  void RecordTest();

  CommandDebugManager& CommandDebug() { return commandDebugManager_; }
  AIDebugManager& AIDebug() { return aiDebugManager_; }

 private:
  void BuildPanel();
  void ShowMenu(bool shown) const;

  ui::View place_;
  std::optional<ui::Screen> panel_;
  ui::Node menu_;
  DirarazManager* dirarazManager_ = nullptr;
  HandDebugManager handDebugManager_{place_.Child("handDebug")};
  std::unique_ptr<MeesagePackTest> recordTest_;
  CommandDebugManager commandDebugManager_{place_.Child("commandDebug")};
  AIDebugManager aiDebugManager_{place_.Child("aiDebug")};
};

}  // namespace diraraz
