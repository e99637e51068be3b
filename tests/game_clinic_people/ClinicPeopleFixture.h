/*
 * Builds a small world without the game's scenes and steps it by hand. SetUp installs the
 * simulated services and the scripted input first, then creates the controllers, and last fills
 * the tables, the bed arrays and the floor the agents walk on. A test then calls bed() before
 * sendToBed(), because a person is bound to children of a bed already stored in the shared `idle`
 * object. TearDown drops the world before the input and the services.
 */
#pragma once
// A headless world with the objects the clinic people look up ("MainCode",
// "DataCode", "SoundCode", "MaxCode", "IdleCode"), all kept from running so a
// test owns their fields, the bundled package's clinic tables, a baked floor,
// and beds made by hand with the children the people use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/ads/MaxCode.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/LookAtSmoothXZCode.h"
#include "game/clinic/WomanIdleAgentCode.h"
#include "game/clinic/WomanMyselfCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"
#include "scenes/prefabs/ClinicPeoplePrefab.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"
#include "services/Vibration.h"
#include "services/VibrationSimulated.h"
#include "tests/harness/TestPackage.h"

class ClinicPeopleFixture : public ::testing::Test {
  protected:
    // One step is a sixtieth of a second, so step(60) plays one second.
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        auto analytics = std::make_unique<services::AnalyticsSimulated>();
        analytics->setOutputPath("");
        services::Analytics::install(std::move(analytics));
        auto vibration = std::make_unique<services::VibrationSimulated>();
        // The plain pointer is taken before ownership moves to services::Vibration. It lets a test
        // read the simulator and is valid only until TearDown resets the service.
        vib = vibration.get();
        services::Vibration::install(std::move(vibration));
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        engine::Screen::reset();
        input = std::make_shared<engine::ScriptedInput>();
        engine::Input::setSource(input);
        world = std::make_unique<engine::World>();

        // The controllers are created and disabled inside one batch, so each already has `enabled`
        // cleared when the batch ends.
        world->beginBatch();
        engine::GameObject* mainObject = engine::GameObject::Create("MainCode");
        main = mainObject->AddComponent<game::MainCode>();
        main->enabled = false;  // no save data, no screen furniture
        main->utilityCode = mainObject->AddComponent<game::UtilityCode>();
        data = engine::GameObject::Create("DataCode")->AddComponent<game::DataCode>();
        data->enabled = false;  // keep the tables loaded below
        engine::GameObject::Create("SoundCode")->AddComponent<game::SoundCode>()->enabled = false;
        engine::GameObject::Create("MaxCode")->AddComponent<game::MaxCode>()->enabled = false;
        idle = engine::GameObject::Create("IdleCode")->AddComponent<game::IdleCode>();
        idle->enabled = false;  // the tests fill its bed arrays themselves
        world->endBatch();

        // These three need the objects made above: the tables go into `data`, the arrays into
        // `idle`, and the floor into the new world.
        loadClinicTables();
        main->data_vib = 1;
        fillBedArrays();
        buildFloor();
    }

    void TearDown() override {
        // The world goes first, so its objects are destroyed while the input and services they may
        // still reach exist.
        world.reset();
        engine::Input::setSource(nullptr);
        engine::Input::reset();
        engine::Debug::setCapture(false);
        services::AdMediation::resetInstance();
        services::Vibration::resetInstance();
        services::Analytics::resetInstance();
    }

    void loadClinicTables() { ASSERT_EQ(testing_support::copyBundledTables(*data), ""); }

    // Gives every per-bed and per-person array the same SLOT_MAX length, empty and closed. bed()
    // and person() index into them without a check, so slots must lie between 0 and SLOT_MAX - 1.
    void fillBedArrays() {
        const auto n = static_cast<std::size_t>(game::IdleCode::SLOT_MAX);
        idle->objectBed.assign(n, nullptr);
        idle->objectWoman.assign(n, nullptr);
        idle->bed_on.assign(n, 0);
        idle->bed_open.assign(n, 0);
        idle->bed_money.assign(n, 0);
        idle->bed_status.assign(n, 0);
        idle->bed_timer.assign(n, 0.0f);
        idle->bed_finish.assign(n, 0);
        idle->bed_stock.assign(n, 0);
    }

    // A 40 x 40 floor with its top at y = 0, baked for the agents.
    void buildFloor() {
        engine::GameObject* level = engine::GameObject::Create("Level");
        engine::GameObject* ground = engine::GameObject::Create("Ground", level);
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->size = {40.0f, 0.2f, 40.0f};
        // The centre lies half the thickness below zero: -0.1 + 0.2 / 2 = 0 puts the walking
        // surface at y = 0.
        box->center = {0.0f, -0.1f, 0.0f};
        surface = level->AddComponent<engine::NavMeshSurface>();
        // Baked after the collider has its size and centre, since the mesh is built from the
        // ground as it stands at this call.
        surface->BuildNavMesh();
    }

    // Places the object in world space even when it has a parent, which is why bed() adds `at` to
    // each child's offset again.
    static engine::GameObject* point(const std::string& name, engine::GameObject* parent,
                                     glm::vec3 at) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform().setPosition(at);
        return go;
    }

    // A bed at `at` with the children the people and the player's doctor use.
    engine::GameObject* bed(int index, glm::vec3 at) {
        engine::GameObject* b = point("Bed" + std::to_string(index), nullptr, at);
        // The customer stands 1.2 before the bed on -z and looks at a point beyond it on +z; the
        // doctor stands 1.2 to the side and looks at the bed's centre. For a bed at (5, 0, 0) the
        // customer stops at (5, 0, -1.2) and the doctor at (6.2, 0, 0).
        point("CustomerTarget", b, at + glm::vec3(0.0f, 0.0f, -1.2f));
        point("CustomerLook", b, at + glm::vec3(0.0f, 0.0f, 1.0f));
        point("DoctorTarget", b, at + glm::vec3(1.2f, 0.0f, 0.0f));
        point("DoctorLook", b, at);
        point("Look", b, at);
        engine::GameObject* ope = point("Ope", b, at + glm::vec3(0.0f, 2.0f, 0.0f));
        ope->AddComponent<engine::Animation>()->AddClip("anim_icon_ope_gage_finish", 0.5f);
        // The gauge and the "Angry" sign start hidden, so a test that finds one active knows that
        // the code under test showed it.
        ope->SetActive(false);
        engine::GameObject* gage = point("icon_ope_gage", ope, at + glm::vec3(0.0f, 2.0f, 0.0f));
        gage->AddComponent<engine::MeshRenderer>()->setSharedMaterials(
            {engine::Material::Create("gage")});
        point("Angry", b, at + glm::vec3(0.0f, 2.2f, 0.0f))->SetActive(false);
        auto* shampoo = point("prefabShampoo", b, at)->AddComponent<engine::ParticleSystem>();
        // Keeps the particles still until some code plays them.
        shampoo->playOnAwake = false;
        const auto slot = static_cast<std::size_t>(index);
        // Registers the bed as present and open. Its status, timer and stock keep the zeros from
        // fillBedArrays unless a test changes them.
        idle->objectBed[slot] = b;
        idle->bed_on[slot] = 1;
        idle->bed_open[slot] = 1;
        return b;
    }

    // Builds a person at `at` and stores it in `slot`, replacing whatever the slot held. The
    // person has no bed yet; sendToBed() adds that.
    game::WomanIdleAgentCode* person(int slot, glm::vec3 at) {
        engine::GameObject* go =
            engine::Object::Instantiate([at] { return scenes::buildClinicPerson(at); });
        idle->objectWoman[static_cast<std::size_t>(slot)] = go;
        auto* code = go->GetComponent<game::WomanIdleAgentCode>();
        code->setAgent();
        return code;
    }

    // A person bound to bed `b` as the controller binds one, sent walking.
    game::WomanIdleAgentCode* sendToBed(int slot, int b, const std::string& type, glm::vec3 from) {
        game::WomanIdleAgentCode* p = person(slot, from);
        engine::GameObject* bedObject = idle->objectBed[static_cast<std::size_t>(b)];
        // Any type other than "CUSTOMER" gets the doctor's place at the bed, so a misspelt type
        // goes there too.
        const bool customer = type == "CUSTOMER";
        p->setIndex(b);
        p->setTarget(bedObject->FindChild(customer ? "CustomerTarget" : "DoctorTarget"));
        p->setLook(bedObject->FindChild(customer ? "CustomerLook" : "DoctorLook"));
        p->addWoman(type);
        // Comes last, so the person already has its index, target, look point and type when the
        // action starts.
        p->setAction(0);
        return p;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->step(kFrame);
    }
    // Checks before each step and once more after the last, so a condition that already holds
    // costs no frame and one met on the final frame still counts. With maxFrames at 0 it only
    // checks.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            step();
        }
        return condition();
    }

    engine::GameObject* bedChild(int b, const char* path) const {
        return idle->objectBed[static_cast<std::size_t>(b)]->FindChild(path);
    }

    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::ScriptedInput> input;
    services::VibrationSimulated* vib = nullptr;
    game::MainCode* main = nullptr;
    game::DataCode* data = nullptr;
    game::IdleCode* idle = nullptr;
    engine::NavMeshSurface* surface = nullptr;
};
