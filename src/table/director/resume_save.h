// Keeps a single or score-attack game for later: the round's start record with its moves so far, as
// one text in the preferences.
//
// The save is written when the app goes to the background or quits. It is emptied when the app
// comes back, since the game then goes on in memory, and when the next table takes it.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace diraraz {

class GM;
struct KyokuInit;

class ResumeSave : public Component {
 public:
  // Empties the save of the present mode and then reads it, so that a bad one cannot fail twice.
  // Nothing when there is none. Throws DecodeError.
  static std::optional<KyokuInit> Take();

  // Names the round to keep. Until then nothing is written.
  void SetEngine(GM& gM) { gM_ = &gM; }

  // The replay text of the running round; empty, and an error in the log, when there is no round.
  // In the score attack it carries the event's id too, unless the bare record is requested.
  std::string GetReproductionString(bool requestKyokuInit) const;

  void ReproductionSave() const;

  // Keeps the next set of an endless game whose set has ended, and makes it the next round.
  void EndressGameEndSave() const;

  // A game that has ended must not be resumed from a save of its last round and counted again.
  void ForgetFinishedGame() const;

  // The table runs on through the fade that takes it away. From `Seal` on, the save stays as it is
  // whatever happens there.
  void Seal() { sealed_ = true; }
  void SealWith(const KyokuInit& record);
  bool IsSealed() const { return sealed_; }

  void ChangeBackgroundStatus(bool isBackground);

 private:
  void OnApplicationPause(bool pause) override { ChangeBackgroundStatus(pause); }
  void OnApplicationFocus(bool hasFocus) override { ChangeBackgroundStatus(!hasFocus); }
  void OnApplicationQuit() override { ReproductionSave(); }

  void Write(std::string_view text) const;

  GM* gM_ = nullptr;
  bool isBackgroundFlag_ = false;
  bool sealed_ = false;
};

}  // namespace diraraz
