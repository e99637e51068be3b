#pragma once
// The play fixture for the lips, nose-height, breast and acne scenes: a
// one-play day with the customer flawed for it, and the blend shapes, guides
// and vibration pulses the tests read. Frames are 1/60 s unless a test
// chooses a frame's length to land an amount on an exact value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/customer/WomanCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/plays/RayTouchCode.h"
#include "scenes/Play1LipsScene.h"
#include "scenes/Play3NoseHeightScene.h"
#include "scenes/Play6BreastScene.h"
#include "scenes/Play7AcneScene.h"
#include "services/VibrationSimulated.h"
#include "tests/harness/PlaySceneFixture.h"

namespace shape_play_test {

class ShapePlayFixture : public testing_support::PlaySceneFixture {
  protected:
    ShapePlayFixture() : PlaySceneFixture({.folderTag = "plays_shape"}) {}

    void registerScenes() override {
        scenes::registerPlay1LipsScene();
        scenes::registerPlay3NoseHeightScene();
        scenes::registerPlay6BreastScene();
        scenes::registerPlay7AcneScene();
        registerEmptyScenes({"resource", "photo", "intro", "result", "play0_spots"});
    }

    // Main up, a one-play day of `kind` with `data` (day number 3, so no
    // day-1 advert rule), the customer flawed for it, and the play scene open
    // past its first frame.
    void openPlay(int kind, int data, const std::function<void(game::MainCode&)>& before = {}) {
        bootMain();
        if (HasFatalFailure()) return;
        fillDayTable({{3, {{kind, data}}}});
        beginDay(0, 0, {kind});
        addFlaw(main(), kind, data);
        if (before) before(main());
        const std::string scene = game::MainCode::getPlaySceneName(kind);
        openPlayScene(scene, [&] { return engine::SceneManager::isLoaded(scene); });
    }

    // Opens the play and waits out its start pause.
    void openPlayReady(int kind, int data,
                       const std::function<void(game::MainCode&)>& before = {}) {
        openPlay(kind, data, before);
        stepSeconds(1.0f);
    }

    // The weight of a blend shape on an object's skinned mesh.
    [[nodiscard]] static float weight(const engine::GameObject* go, std::string_view shape) {
        const auto* smr = go ? go->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        return smr ? smr->GetBlendShapeWeight(smr->GetBlendShapeIndex(shape)) : -1.0f;
    }
    [[nodiscard]] static engine::GameObject* body() {
        return woman().objectWears[static_cast<std::size_t>(woman().current_wear_skin)];
    }
    [[nodiscard]] static bool green(const engine::GameObject* guide) {
        const auto* r = guide ? guide->GetComponent<engine::Renderer>() : nullptr;
        return r && !r->sharedMaterials().empty() &&
               r->sharedMaterials()[0] == woman().materialGuideGreen;
    }
    [[nodiscard]] int pulses() const { return vibration->count(); }

  private:
    // The customer's flaws for the play, as the home screen gives them.
    static void addFlaw(game::MainCode& m, int kind, int data) {
        switch (kind) {
            case 1:
                m.param_lips = 0.0f;
                m.param_lips_type = data;
                break;
            case 3:
                m.param_nose_height = 0.0f;
                m.param_nose_height_type = data;
                break;
            case 6:
                m.param_breast_left = m.param_breast_right = 0.0f;
                m.param_breast_type = data;
                break;
            case 7: {
                static const std::vector<std::vector<int>> patterns = {
                    {0, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 1, 0}, {1, 0, 1, 1, 0, 1}, {1, 1, 1, 1, 1, 1}};
                if (data < 0 || data > 3) break;
                m.param_acne = patterns[static_cast<std::size_t>(data)];
                m.param_acne_push.assign(6, 0.0f);
                m.param_acne_out.assign(6, 0.0f);
                break;
            }
            default:
                break;
        }
    }
};

}  // namespace shape_play_test
