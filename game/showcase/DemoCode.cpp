/*
 * Gives the showcase scenes their common start-up, stored mode and null-tolerant access to slider,
 * shapes and animator. A mode change passes through the preference store: a button saves the
 * number and loads the scene again, and Start reads it back, so a derived Start has to call this
 * one before it looks at mode. The slider starts disabled, and a scene that uses it turns it on
 * when its tool is ready.
 */
#include "game/showcase/DemoCode.h"

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"

namespace game {

void DemoCode::Awake() {
    // These settings are static, so values left by an earlier scene would carry over if they were
    // not set here.
    engine::Time::timeScale = 1.0f;
    engine::Application::targetFrameRate = kFrameRate;
    engine::QualitySettings::vSyncCount = 0;
    engine::Input::multiTouchEnabled = false;
}

void DemoCode::Start() {
    mode = engine::PlayerPrefs::GetInt(modeKey(), 0);
    // A value no button of this scene stores would leave it without a tool.
    if (mode < 0 || mode >= modeCount()) mode = 0;
    enableSlider(false);
}

std::string DemoCode::modeKeyOf(std::string_view scene) {
    return std::string(scene) + "_mode";
}

std::string DemoCode::modeKey() const {
    return modeKeyOf(sceneName());
}

void DemoCode::pushedMode0Button() {
    storeModeAndReload(0);
}

void DemoCode::pushedSceneButton() {
    engine::SceneManager::LoadScene(nextSceneName());
}

void DemoCode::storeModeAndReload(int chosen) {
    engine::PlayerPrefs::SetInt(modeKey(), chosen);
    // Saved before the load, because Start reads the key again afterwards; mode itself is left
    // unchanged here.
    engine::PlayerPrefs::Save();
    engine::SceneManager::LoadScene(sceneName());
}

bool DemoCode::touched() {
    return engine::Input::GetMouseButtonDown(0);
}

engine::Slider* DemoCode::slider() const {
    return objectUISlider ? objectUISlider->GetComponent<engine::Slider>() : nullptr;
}

float DemoCode::sliderValue() const {
    const engine::Slider* s = slider();
    // Without a slider, the tool and shapes driven by it rest at 0.
    return s ? s->value() : 0.0f;
}

void DemoCode::setSliderValue(float value) {
    if (engine::Slider* s = slider()) s->setValue(value);
}

void DemoCode::enableSlider(bool on) {
    if (engine::Slider* s = slider()) s->enabled = on;
}

void DemoCode::setShape(engine::GameObject* skin, std::string_view shape, float weight) {
    auto* mesh = skin ? skin->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!mesh) return;
    const int index = mesh->GetBlendShapeIndex(shape);
    if (index >= 0) mesh->SetBlendShapeWeight(index, weight);
}

void DemoCode::setShapes(engine::GameObject* skin, std::initializer_list<std::string_view> shapes,
                         float weight) {
    for (std::string_view shape : shapes) setShape(skin, shape, weight);
}

void DemoCode::setAnimationState(engine::GameObject* object, std::string_view state, float v) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    // Called each frame with the slider's value, this holds the clip at that point: 0.25 shows it
    // a quarter of the way through.
    if (animator) animator->Play(state, 0, v);
}

void DemoCode::show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace game
