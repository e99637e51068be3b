#pragma once
// What every screen of the day loop (home, plays, result, rewards, photo, shop)
// starts from: the four controllers that live in "main", found once when the
// screen wakes, with the game restarting from "main" when they are not there;
// the button sound; and the pause a screen counts down before it looks at the
// advert it may be waiting for.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/ads/AdPacing.h"

namespace game {

class MainCode;
class DataCode;
class SoundCode;
class MaxCode;

class DayLoopScreen : public engine::Component {
  public:
    // The persistent controllers, found by name at creation.
    engine::Handle<MainCode> mainCode;
    engine::Handle<DataCode> dataCode;
    engine::Handle<SoundCode> soundCode;
    engine::Handle<MaxCode> maxCode;

    [[nodiscard]] bool ready() const { return found_; }

  protected:
    enum class Needs { All, MainAndData };
    // Looks the controllers up; a screen opened without them goes to "main".
    void findControllers(Needs needs = Needs::All);
    void playButtonSound();
    // Counts `timer` down by the frame time; true while it has not run out.
    static bool countDown(float& timer);
    // Playing while the pause lasts, then what the advert flags say.
    [[nodiscard]] AdWait pauseThenAdvert(float& timer);

    bool found_ = false;
};

}  // namespace game
