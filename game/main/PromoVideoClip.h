#pragma once
// A short promotional clip for VideoCodeForUI: a title, the address its link
// opens, and frames painted by code into the screen image's texture.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace game {

struct PromoVideoClip {
    using Painter = std::function<void(engine::Texture2D&, float time)>;

    std::string title;
    std::string url;
    float length = 3.0f;  // seconds; the clip loops
    Painter paint;

    // The three clips the game ships with; addresses from the settings
    // "promo.video0.url" ... "promo.video2.url" (placeholder pages by default).
    static std::vector<PromoVideoClip> defaults();
};

}  // namespace game
