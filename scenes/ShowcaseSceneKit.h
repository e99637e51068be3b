#pragma once
// The parts every showcase scene is built from: the face model with its
// skin mesh (objectSkin, with a collider that bakeMesh() keeps in step), the
// camera in front of it, the scene's own UtilityCode, the screen with the
// slider and the mode and scene buttons, tools that slide in on a clip and
// are scrubbed by animation states, and the emitter effect.
//
// A tool object sits at its tip with local +Z pointing away from the face
// (local +Y up); its look is dressed into a child "Model".
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
}

namespace game {
class CreateSkinedMeshCollider3;
class DemoCode;
class UtilityCode;
}  // namespace game

namespace scenes {

class ShowcaseSceneKit {
  public:
    struct Face {
        engine::GameObject* root = nullptr;
        engine::GameObject* skin = nullptr;  // objectSkin: the face mesh with every face shape
        game::CreateSkinedMeshCollider3* collider = nullptr;
        glm::vec3 head{0.0f};

        // World point and outward normal of face point uv (rest pose).
        [[nodiscard]] glm::vec3 point(glm::vec2 uv) const;
        [[nodiscard]] static glm::vec3 normal(glm::vec2 uv);
    };

    // The face model and the camera in front of it.
    [[nodiscard]] static Face buildFace();
    [[nodiscard]] static game::UtilityCode* buildUtility();

    struct ScreenButtons {
        bool mode1 = false;
        bool step = false;
    };
    struct Screen {
        engine::GameObject* canvas = nullptr;
        engine::GameObject* slider = nullptr;
        engine::GameObject* stepButton = nullptr;
    };
    // The screen of `code`'s scene: title, slider ("Slider", wired as
    // objectUISlider), "Mode0Button", "SceneButton" and, when asked,
    // "Mode1Button" (pressing `onMode1`) and "StepButton" (`onStep`).
    static Screen buildScreen(game::DemoCode& code, const std::string& title,
                              std::function<void()> onMode1 = {},
                              std::function<void()> onStep = {});

    using Dress = std::function<void(engine::GameObject& model)>;
    // A tool with its tip at `tip` and its handle along `outward`.
    static engine::GameObject* tool(const std::string& name, const Dress& dress, glm::vec3 tip,
                                    glm::vec3 outward);
    // Moves `tool`'s tip back to the tool's own place.
    static void placeTip(engine::GameObject& tool, glm::vec3 tip);

    // t is 0..1 through the clip or state.
    using Pose = std::function<void(engine::GameObject& tool, float t)>;
    // A clip that brings the tool in from `from` to its place, easing out;
    // `extra` poses more along the way. The tool starts posed at the clip's start.
    static void addInClip(engine::GameObject* tool, std::string_view clip, float seconds,
                          glm::vec3 from, const Pose& extra = {});
    // A state of the tool's animation controller that only moves when it is
    // set: the slider scrubs it through normalized time.
    static void addSlideState(engine::GameObject* tool, const std::string& state, const Pose& pose);

    // A sparkle effect at `position`, hidden; it plays once it is shown.
    static engine::GameObject* buildEmitter(const std::string& name, glm::vec3 position,
                                            engine::Color colour);
};

}  // namespace scenes
