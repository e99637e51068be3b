#pragma once
// What the play plans share: find a scene component or object the way a
// player would look at the screen, read the day's data value that chose the
// play's target, wait for the play to open, and tap the OK button where it
// shows. Everything here only reads the scene or queues pointer steps.
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
class ScriptedInput;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class PlanSupport {
  public:
    // The first active component of that type in the running world.
    template <typename T>
    [[nodiscard]] static T* firstComponent() {
        if (!engine::World::exists()) return nullptr;
        for (const auto& go : engine::World::current().objects())
            if (go->activeInHierarchy())
                if (T* c = go->GetComponent<T>()) return c;
        return nullptr;
    }

    // The play's start pause is over (the scene has faded in).
    template <typename Play>
    [[nodiscard]] static bool playOpen() {
        const Play* play = firstComponent<Play>();
        return play && play->timer == 0.0f;
    }

    // The day table's data value of the step being played; 1 when unknown.
    [[nodiscard]] static int stepData();

    // Taps OK when it shows; true once the tap is queued.
    static bool tapOk(engine::ScriptedInput& input);
    // A point in the middle of the screen, clear of the buttons, at height share `y`.
    [[nodiscard]] static glm::vec2 freePoint(float y = 0.55f);

    // The weight of a blend shape on an object's skinned mesh (0 when absent).
    [[nodiscard]] static float shapeWeight(const engine::GameObject* object,
                                           std::string_view shape);
    // The amount a filler syringe's plunger shows; with no skin shown, the
    // amount that `held` seconds of pressing inject.
    [[nodiscard]] static float syringeAmount(const engine::GameObject* syringe, float held);
    // The active skin child ("skin_cylinder_0".."2") of a tool, or null.
    [[nodiscard]] static engine::GameObject* activeSkin(const engine::GameObject* tool,
                                                        std::string_view prefix);
};

}  // namespace game
