#pragma once
// The joints of a clinic figure and how a body pose sets them. The figure's
// animator states call apply() every frame; apply() also gives the limbs and
// the head the skin and cloth of the outfit now shown (the outfits carry the
// materials the game code sets) and keeps the feet on the walking surface
// whatever height the navigation agent holds the figure at.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Material.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Renderer;
}  // namespace engine

namespace game {
class WomanIdleAgentCode;
}

namespace scenes {

class ClinicFigureRig {
  public:
    struct Pose {
        float legL = 0.0f;  // swing about x, degrees, + forward
        float legR = 0.0f;
        float armL = 0.0f;  // swing about x, degrees, + forward
        float armR = 0.0f;
        float lie = 0.0f;  // 0 standing .. 1 lying on the back, head forward
        float bob = 0.0f;  // extra height
    };

    // A renderer slot that takes an outfit slot (0 skin, 1 cloth).
    struct Paint {
        engine::Renderer* renderer = nullptr;
        int slot = 0;
        int outfitSlot = 0;
    };

    // Lying, the body's axis runs this high over the bed's target point (bed tops
    // stand 0.5 above the floor), centred on it, head towards the look point.
    static constexpr float kLyingHeight = 0.68f;
    static constexpr float kLyingHalf = 0.82f;  // feet to the middle of the body

    void apply(const Pose& pose);

    engine::GameObject* body = nullptr;  // pivot at the feet
    engine::GameObject* legL = nullptr;
    engine::GameObject* legR = nullptr;
    engine::GameObject* armL = nullptr;
    engine::GameObject* armR = nullptr;
    std::vector<engine::GameObject*> outfits;
    std::vector<Paint> paints;
    engine::NavMeshAgent* agent = nullptr;             // null for the player's doctor
    const game::WomanIdleAgentCode* person = nullptr;  // where a customer lies down
    // The meshes all figures share: made for the first figure of a scene and
    // kept while one stands, so they go with the scene.
    std::shared_ptr<const void> sharedMeshes;

  private:
    void placeBody(const Pose& pose);
    void lyingPlace(glm::vec3& position, glm::quat& rotation) const;
    void matchOutfit();
    const engine::GameObject* shownOutfit_ = nullptr;
    std::vector<engine::MaterialPtr> shownMaterials_;
};

}  // namespace scenes
