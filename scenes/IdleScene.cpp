/*
 * Builds the clinic scene around one controller component. The doctor is made first, then doctor
 * and controller are linked to each other, and the controller is handed on to the building and
 * screen builders, which work on it. People and flying coins are not placed here: the controller
 * receives functions that make one each time they are called.
 */
#include "scenes/IdleScene.h"

#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/clinic/AirMoneyCode.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/WomanMyselfCode.h"
#include "scenes/clinic/ClinicBuilding.h"
#include "scenes/clinic/ClinicProps.h"
#include "scenes/clinic/ClinicUi.h"
#include "scenes/prefabs/ClinicPeoplePrefab.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr float kCoinRise = 0.5f;

// A coin of a collected pile, flying up and away.
GameObject* buildAirMoney() {
    GameObject* coin = GameObject::Create("prefabAirMoney");
    GameObject* base = clinic::point("base", coin, {0.0f, 0.0f, 0.0f});
    clinic::prop("money", base, clinic::coinMesh(), {0.0f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.15f, 1.0f});
    // Time runs in seconds, so over the 0.5 s clip the coin climbs 1 unit: at t = 0.25 "base" is
    // at y = 0.5. Only the child moves, which leaves the root's position to whoever places the
    // coin.
    clinic::clips(coin).AddClip("anim_air_money", kCoinRise, [](GameObject& g, float t) {
        if (GameObject* b = g.FindChild("base"))
            b->transform().localPosition = {0.0f, t * 2.0f, 0.0f};
    });
    coin->AddComponent<game::AirMoneyCode>();
    return coin;
}

void buildIdle() {
    // The doctor's components come first so that its first-frame reset runs
    // before the controller's first frame starts the opening focus.
    GameObject* holder = GameObject::Create("IdleCode");
    ClinicDoctorParts doctor = buildPlayerDoctor(clinic::kDoctorStart, nullptr);
    auto* idle = holder->AddComponent<game::IdleCode>();
    if (doctor.code) doctor.code->idleCode = idle;
    idle->womanMyselfCode = doctor.code;
    GameObject* billboard = GameObject::Create("Billboard Camera");
    if (doctor.camera) billboard->transform().setRotation(doctor.camera->transform().rotation());
    GameObject* building = clinic::buildClinicBuilding(*idle);
    // A child of the doctor, 2.5 units up, so the target moves along with the doctor.
    idle->objectAirMoneyTarget = clinic::point("AirMoneyTarget", doctor.root, {0.0f, 2.5f, 0.0f});
    idle->prefabWoman = [] { return buildClinicPerson(clinic::kPersonSpawn); };
    idle->prefabAirMoney = buildAirMoney;
    clinic::buildClinicUi(*idle, building);
}

}  // namespace

void registerIdleScene() {
    engine::SceneManager::registerScene("idle", buildIdle);
}

}  // namespace scenes
