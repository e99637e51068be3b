/*
 * Plays a scripted pointer, one sample per call of sample(), which counts frames and steps through
 * the phases. Each press at the screen centre lasts one frame, and presses repeat until the slider
 * is interactable; from then on slide() supplies every sample. All progress sits in the object, so
 * a change of active scene starts the script afresh.
 */
#include "apps/glowfix/ShowcaseDemoInput.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace glowfix {
namespace {

// Past the slider's end, so the value reaches exactly 1.
constexpr float kPastEnd = 40.0f;

engine::GameObject* sliderObject() {
    return engine::GameObject::Find("Slider");
}

glm::vec2 screenCentre() {
    return {static_cast<float>(engine::Screen::width) * 0.5f,
            static_cast<float>(engine::Screen::height) * 0.5f};
}

}  // namespace

engine::PointerSample ShowcaseDemoInput::sample() {
    const std::string scene = engine::SceneManager::activeSceneName();
    if (scene != scene_) {
        scene_ = scene;
        *this = ShowcaseDemoInput{};
        // The reset cleared the name too. Without storing it again, the next call would see
        // another change and the script would never get past its first frame.
        scene_ = scene;
    }
    ++frame_;
    switch (phase_) {
        case Phase::Waiting:
        case Phase::WaitingForSlider:
            // The slider is looked at only after a first press and release, never from Waiting.
            if (phase_ == Phase::WaitingForSlider && sliderWorks()) {
                phase_ = Phase::Sliding;
                return slide();
            }
            if (frame_ < nextTouch_) return {false, screenCentre()};
            phase_ = Phase::Touching;
            return {true, screenCentre()};
        case Phase::Touching:
            phase_ = Phase::WaitingForSlider;
            // A press at frame 35 is released at 36, so the next press comes at frame 56.
            nextTouch_ = frame_ + kRetouchFrames;
            return {false, screenCentre()};
        case Phase::Sliding:
            return slide();
    }
    return {};
}

bool ShowcaseDemoInput::sliderWorks() {
    engine::GameObject* go = sliderObject();
    const auto* slider = go ? go->GetComponent<engine::Slider>() : nullptr;
    return slider && slider->IsInteractable();
}

// From the slider's start to past its end, then held there.
engine::PointerSample ShowcaseDemoInput::slide() {
    engine::GameObject* go = sliderObject();
    const auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    // With no rectangle the pointer is up and slideFrame_ stays put, so the drag goes on from the
    // same point later.
    if (!rect) return {};
    const engine::Rect r = rect->screenRect();
    // t is 0 on the first call, 0.5 on the seventh and stays 1 from the thirteenth.
    const float t = std::min(1.0f, static_cast<float>(slideFrame_++) / kSlideFrames);
    return {true, {r.x + 1.0f + (r.width + kPastEnd) * t, r.y + r.height * 0.5f}};
}

}  // namespace glowfix
