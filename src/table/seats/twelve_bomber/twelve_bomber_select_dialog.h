// Lets the user name the numbers that a queen's bomb takes out of every hand. The seat's own play
// button confirms them, and its pass button declines.
#pragma once

#include <string>

#include "engine/card.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/widgets/object_pool.h"
#include "platform/scene/component.h"
#include "table/seats/selection.h"

namespace diraraz {

class PlayerControllerBase;
class SeatHost;
class TwelveBomberSelectDialog;

// The button of one number.
class TwelveBomberSelectNode : public Owner {
 public:
  TwelveBomberSelectNode(ui::View view, TwelveBomberSelectDialog& dialog);

  static std::string GetStringFromValue(int value);

  void SetInfo(int value);
  int Value() const { return value_; }
  bool IsSelect() const { return isSelect_; }
  void SetSelect(bool select);

 private:
  ui::Button button_;
  int value_ = 0;
  bool isSelect_ = false;
};

class TwelveBomberSelectDialog : public Component {
 public:
  explicit TwelveBomberSelectDialog(ui::View view);

  // The seat and its host outlive the dialog.
  void SetUp(PlayerControllerBase& seat, SeatHost& host);
  void Select(TwelveBomberSelectNode& node);
  void Close() { dialogOpenClose_.Close(); }

 private:
  void Update() override;
  CardIds Chosen() const;
  void TextUpdate(int count) const;

  // While the peek button is held, the dialog makes way for the field.
  void StartConfirmation();
  void ConfirmationUpdate(bool peeking);

  ui::View view_;
  DialogOpenClose dialogOpenClose_;
  ObjectPool<TwelveBomberSelectNode> nodes_;
  PlayerControllerBase* playerController_ = nullptr;
  SeatHost* host_ = nullptr;
  Selection::CountRange counts_;
  bool confirmationing_ = false;
};

}  // namespace diraraz
