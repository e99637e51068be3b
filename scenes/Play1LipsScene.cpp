#include "scenes/Play1LipsScene.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/plays/Play1_LipsCode.h"
#include "game/plays/SyringeMechanics.h"
#include "scenes/PlaySceneKit.h"
#include "scenes/SyringeToolModel.h"

namespace scenes {
namespace {

using engine::GameObject;

// The needle goes into the middle of the upper lip, a little off centre, and
// the syringe reaches out towards the viewer's lower right.
constexpr glm::vec2 kLipPoint{0.56f, 0.33f};
constexpr glm::vec3 kReachOut{0.35f, -0.25f, 0.0f};

void buildPlay1Lips() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(0);
    // The finger only holds; the handle stays at rest where the painter needs one.
    GameObject* handle = GameObject::Create("SyringeHandle", rig.toolRoot);
    PlaySceneKit::wireHandle(rig, handle);

    GameObject* syringe = PlaySceneKit::addTool(
        rig, "Syringe",
        {game::SyringeMechanics::skinPath(0), game::SyringeMechanics::skinPath(1),
         game::SyringeMechanics::skinPath(2)},
        PlaySceneKit::standardSkins(), SyringeToolModel::dress);
    SyringeToolModel::aim(*syringe, rig.customer.facePoint(kLipPoint),
                          rig.customer.faceNormal(kLipPoint) + kReachOut);

    auto* play = GameObject::Create("Play1_LipsCode")->AddComponent<game::Play1_LipsCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->objectSyringe = syringe;
}

}  // namespace

void registerPlay1LipsScene() {
    engine::SceneManager::registerScene("play1_lips", buildPlay1Lips);
}

}  // namespace scenes
