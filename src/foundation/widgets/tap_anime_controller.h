// The ripple under every click. The root keeps one controller for the whole run.
#pragma once

#include "foundation/widgets/object_pool.h"
#include "platform/scene/component.h"

namespace diraraz {

// One ripple. It hides itself when it has spread, which frees it for the next click.
class TapAnime : public Owner {
 public:
  explicit TapAnime(ui::View view);

  void SetUp(Vec2 position) const;

 private:
  ui::Node node_;
  ui::Animator animator_;
};

class TapAnimeController : public Component {
 public:
  TapAnimeController();

  // Switching off leaves the ripples that are spreading alone.
  static bool IsActive();
  static void SetActive(bool active);

 private:
  ui::Screen screen_{"foundation/widgets/TapAnime.qml", ui::Layer::Ripple};
  ObjectPool<TapAnime> objectPool_{screen_.Template("ripple"), screen_};
};

}  // namespace diraraz
