// Draws ahead, on a worker, the pictures of the cut-ins that the round is about to show: the
// start's as the table opens, and then those of the events that the engine has reported and the
// table has yet to show. A cut-in's logo is the largest picture that a frame of play draws afresh,
// and drawn in that frame it would make it miss its time.
#pragma once

#include <string>
#include <vector>

#include "engine/board_event_type.h"
#include "platform/scene/component.h"
#include "platform/ui/geometry.h"
#include "platform/ui/view.h"

namespace diraraz {

class DirarazManager;

class CutInDrawAhead : public Component {
 public:
  // The view is the table's `CutIns`, which says how large their figures show.
  CutInDrawAhead(DirarazManager& director, ui::View cutIns);

  // The pictures that the cut-in of `type` shows, with the sizes at which a cut-in's figures
  // show on a tall table; none for one without a picture.
  struct Picture {
    std::string name;
    Vec2 size;
    // A cut-in's own, which shows at the cut-ins' scale; a seat's logo and the cloth do not.
    bool figure = true;
  };
  static std::vector<Picture> PicturesOf(BoardEventType type);

 private:
  static std::vector<Picture> Opening();
  void Update() override;
  bool Ask(const Picture& picture, float figureScale);

  DirarazManager& director_;
  ui::View cutIns_;
  const std::vector<Picture> opening_;
  // What this table has asked for, so that each is asked for once.
  std::vector<Picture> asked_;
};

}  // namespace diraraz
