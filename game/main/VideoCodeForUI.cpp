/*
 * Start picks a clip, makes one texture and shows it through a sprite on the screen image. Update
 * then advances a clock and repaints that same texture, so the sprite never needs replacing.
 * Update and link() do nothing while playing() gives null, as it does before Start has set index_.
 */
#include "game/main/VideoCodeForUI.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

VideoCodeForUI::VideoCodeForUI() : videoClips(PromoVideoClip::defaults()) {}

void VideoCodeForUI::Start() {
    if (videoClips.empty()) return;
    index_ = engine::Random::Range(0, static_cast<int>(videoClips.size()));
    time_ = 0.0f;
    if (!screenImage) screenImage = GetComponent<engine::Image>();
    frame_ = std::make_shared<engine::Texture2D>(frameWidth, frameHeight);
    frame_->name = "VideoFrame";
    if (screenImage) screenImage->sprite = engine::Sprite::Create(frame_);
    if (engine::GameObject* title = gameObject().FindDeep("TMP_TITLE"))
        if (auto* text = title->GetComponent<engine::Text>())
            text->text = "[ad] " + playing()->title;
    if (playing()->paint) playing()->paint(*frame_, 0.0f);
}

void VideoCodeForUI::Update() {
    const PromoVideoClip* clip = playing();
    if (!clip || !frame_) return;
    time_ += engine::Time::deltaTime;
    // Wraps the clock so the clip loops: with a length of 5, a time of 5.2 becomes 0.2. A length
    // of 0 must skip this, since fmod by zero gives NaN.
    if (clip->length > 0.0f) time_ = std::fmod(time_, clip->length);
    if (clip->paint) clip->paint(*frame_, time_);
}

void VideoCodeForUI::link() {
    if (const PromoVideoClip* clip = playing()) engine::Application::OpenURL(clip->url);
}

const PromoVideoClip* VideoCodeForUI::playing() const {
    if (index_ < 0 || index_ >= static_cast<int>(videoClips.size())) return nullptr;
    return &videoClips[static_cast<std::size_t>(index_)];
}

}  // namespace game
