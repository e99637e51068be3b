#pragma once
// Plays one of three promotional clips, chosen at random, in a screen image;
// its button is titled "[ad] " with the clip's title and link() opens the
// clip's address.
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "game/main/PromoVideoClip.h"

namespace engine {
class Image;
}

namespace game {

class VideoCodeForUI : public engine::Component {
  public:
    VideoCodeForUI();

    void Start() override;
    void Update() override;

    void link();

    // Set in the scene: the clips, the image they play in (on this object when
    // unset); the title text is the descendant named "TMP_TITLE".
    std::vector<PromoVideoClip> videoClips;
    engine::Image* screenImage = nullptr;
    int frameWidth = 96;
    int frameHeight = 54;

    [[nodiscard]] int playingIndex() const { return index_; }
    [[nodiscard]] float playTime() const { return time_; }

  private:
    [[nodiscard]] const PromoVideoClip* playing() const;

    engine::Texture2DPtr frame_;
    int index_ = -1;
    float time_ = 0.0f;
};

}  // namespace game
