/*
 * Drives real scenes one fixed 1/60 s frame at a time and reads results back from live scene
 * objects. SetUp makes a private folder and boot opens the preference file, the world and the
 * scripted input on it. The input helpers queue pointer events and then step the world, as nothing
 * advances between calls. The static readers look objects up by name in the active scene, so a
 * scene must be open first.
 */
#include "ShowcaseFixture.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/showcase/DemoCode.h"
#include "scenes/AllScenes.h"

namespace showcase_test {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// 480 passes of stepUntil, which is 8 simulated seconds when the check itself steps nothing.
constexpr int kToolInFrames = 60 * 8;

}  // namespace

void ShowcaseFixture::SetUp() {
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/glowfix-showcase-XXXXXX";
    const char* made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    dir_ = made;
    engine::Settings::reset();
    engine::Settings::set("app.headless", "1");
    scenes::registerAllScenes();
    boot();
}

void ShowcaseFixture::TearDown() {
    // The world goes before the preferences it may use, and the folder goes last, once the
    // database file in it is closed.
    world.reset();
    engine::PlayerPrefs::close();
    engine::Settings::reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void ShowcaseFixture::boot() {
    ASSERT_TRUE(engine::PlayerPrefs::open((dir_ / "prefs.sqlite").string()));
    world = std::make_unique<engine::World>();
    input = std::make_shared<engine::ScriptedInput>();
    engine::Input::setSource(input);
}

void ShowcaseFixture::restart() {
    // Settings and the folder stay, so only what reached the preference file carries over to the
    // new world.
    world.reset();
    engine::PlayerPrefs::close();
    boot();
}

void ShowcaseFixture::open(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    step();
    ASSERT_EQ(activeScene(), scene);
}

void ShowcaseFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) world->step(kFrame);
}

// The condition is tested before each step and once more after the last, so a maxFrames of 0 still
// tests it once.
bool ShowcaseFixture::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

void ShowcaseFixture::touch(glm::vec2 at) {
    input->press(at);
    input->release();
    step(2);
}

void ShowcaseFixture::tapButton(const std::string& name) {
    engine::GameObject* button = object(name);
    ASSERT_NE(button, nullptr) << name;
    touch(button->GetComponent<engine::RectTransform>()->screenCenter());
    ASSERT_TRUE(stepUntil([&] { return !world->loadPending(); }, 10));
    step();
}

void ShowcaseFixture::bringToolIn() {
    touch();
    ASSERT_TRUE(stepUntil(
        [&] {
            // This check has a side effect: touch steps two frames, so each failed pass takes
            // three frames instead of one.
            if (sliderEnabled()) return true;
            // The step syringe waits for a second touch before the slider works.
            if (activeScene() == "demoB" && controller().mode == 1) touch();
            return false;
        },
        kToolInFrames));
}

void ShowcaseFixture::pressSlider(float v) {
    const engine::Rect r = object("Slider")->GetComponent<engine::RectTransform>()->screenRect();
    const float y = r.y + r.height * 0.5f;
    if (v < 1.0f) {
        // The value maps linearly to the width: with x 100 and width 200, v 0.75 presses at 250.
        input->press({r.x + r.width * v, y});
        step();
        return;
    }
    // The very end lies on the rectangle's edge: drag past it from inside.
    input->press({r.x + r.width * 0.98f, y});
    input->moveTo({r.xMax() + 40.0f, y});
    step(2);
}

void ShowcaseFixture::releasePointer() {
    input->release();
    step();
}

engine::GameObject* ShowcaseFixture::object(const std::string& name) {
    return engine::GameObject::Find(name);
}

std::string ShowcaseFixture::activeScene() {
    return engine::SceneManager::activeSceneName();
}

game::DemoCode& ShowcaseFixture::controller() {
    const std::string scene = activeScene();
    // The last letter of the scene picks the object: "demoB" gives "DemoBCode".
    const std::string name = "Demo" + std::string(1, static_cast<char>(scene.back())) + "Code";
    engine::GameObject* go = object(name);
    auto* code = go ? go->GetComponent<game::DemoCode>() : nullptr;
    if (!code) throw std::runtime_error("no controller " + name);
    return *code;
}

float ShowcaseFixture::sliderValue() {
    return object("Slider")->GetComponent<engine::Slider>()->value();
}

bool ShowcaseFixture::sliderEnabled() {
    return object("Slider")->GetComponent<engine::Slider>()->enabled;
}

float ShowcaseFixture::weight(const std::string& shape) {
    auto* skin = object("Woman/Head/Face")->GetComponent<engine::SkinnedMeshRenderer>();
    const int index = skin->GetBlendShapeIndex(shape);
    // Throwing makes a misspelt shape fail loudly instead of passing as some weight.
    if (index < 0) throw std::runtime_error("the face has no shape " + shape);
    return skin->GetBlendShapeWeight(index);
}

std::string ShowcaseFixture::stateName(const std::string& name) {
    return object(name)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
}

float ShowcaseFixture::normalizedTime(const std::string& name) {
    return object(name)
        ->GetComponent<engine::Animator>()
        ->GetCurrentAnimatorStateInfo(0)
        .normalizedTime;
}

}  // namespace showcase_test
