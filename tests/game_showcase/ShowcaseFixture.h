#pragma once
// Opens the showcase scenes headless, on their own (no "main"), with a
// preference file in a fresh folder that survives a restart of the world,
// and works them by pointer input only: touches, the slider and the buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {
class DemoCode;
}

namespace showcase_test {

class ShowcaseFixture : public ::testing::Test {
  protected:
    // Clear of every button and of the slider.
    static constexpr glm::vec2 kFree{320.0f, 600.0f};

    void SetUp() override;
    void TearDown() override;

    // Loads a scene and runs its first frame.
    void open(const std::string& scene);
    // The program ends and starts again on the same preference file.
    void restart();
    void step(int frames = 1);
    bool stepUntil(const std::function<bool()>& done, int maxFrames);

    void touch(glm::vec2 at = kFree);
    // Taps a button by name; then steps until any scene load it asked for is done.
    void tapButton(const std::string& name);
    // A touch, then the frames until the slider works (demoB mode 1: a second touch).
    void bringToolIn();
    // Presses (or drags, while held) the slider to where its value is v and
    // holds it there for a frame; 1 drags past the end.
    void pressSlider(float v);
    void releasePointer();

    [[nodiscard]] static engine::GameObject* object(const std::string& name);
    [[nodiscard]] static std::string activeScene();
    [[nodiscard]] static game::DemoCode& controller();
    [[nodiscard]] static float sliderValue();
    [[nodiscard]] static bool sliderEnabled();
    // A face shape's weight on objectSkin ("Woman/Head/Face").
    [[nodiscard]] static float weight(const std::string& shape);
    // The current state of the object's animation controller, and its normalized time.
    [[nodiscard]] static std::string stateName(const std::string& object);
    [[nodiscard]] static float normalizedTime(const std::string& object);

    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::ScriptedInput> input;

  private:
    void boot();
    std::filesystem::path dir_;
};

}  // namespace showcase_test
