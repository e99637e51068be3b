#pragma once
// The play fixture for the eyebrow, face-line, eyelash, unwanted-hair and
// teeth scenes: the data tables from the bundled package, the day set up as
// the home screen does (a customer in "INTRO" mode dresses and gives her the
// day's flaws), and the painter and canvases the tests read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/customer/WomanCode.h"
#include "game/data/DataCode.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/main/MainCode.h"
#include "game/plays/RayTouchCode.h"
#include "scenes/Play2EyeBrowsScene.h"
#include "scenes/Play4FaceLineScene.h"
#include "scenes/Play5EyeLashesScene.h"
#include "scenes/Play8UnwantedHairScene.h"
#include "scenes/Play9TeethScene.h"
#include "scenes/prefabs/CustomerPrefab.h"
#include "tests/harness/PlaySceneFixture.h"

namespace paint_play_test {

// Dresses the home screen's customer once her scene has woken.
class HomeScreenStub : public engine::Component {
  public:
    void Start() override {
        if (woman) woman->setup();
    }
    game::WomanCode* woman = nullptr;
};

class PaintPlayFixture : public testing_support::PlaySceneFixture {
  protected:
    PaintPlayFixture()
        : PlaySceneFixture(
              {.folderTag = "plays_paint", .quickInterstitials = true, .planFrames = 60 * 120}) {}

    void registerScenes() override {
        scenes::registerPlay2EyeBrowsScene();
        scenes::registerPlay4FaceLineScene();
        scenes::registerPlay5EyeLashesScene();
        scenes::registerPlay8UnwantedHairScene();
        scenes::registerPlay9TeethScene();
        registerEmptyScenes({"resource", "photo", "result", "play0_spots", "play1_lips",
                             "play3_nose_height", "play6_breast", "play7_acne"});
        engine::SceneManager::registerScene("intro", [] {
            const scenes::CustomerPrefab::Parts customer =
                scenes::CustomerPrefab::Build(nullptr, "INTRO");
            engine::GameObject::Create("IntroCode")->AddComponent<HomeScreenStub>()->woman =
                customer.womanCode;
        });
    }

    // "main" starts and the tables are filled from the bundled package.
    void bootMain() {
        PlaySceneFixture::bootMain();
        if (HasFatalFailure()) return;
        loadBundledPackage();
    }

    // The day as the home screen starts it: its play list, and the customer's flaws.
    void startDay(int dayIndex) {
        const game::DataCode& data = dataCode();
        std::vector<int> plays(main().play_list.size());
        for (std::size_t s = 0; s < plays.size(); ++s)
            plays[s] = data.getDataDays_Game(dayIndex, static_cast<int>(s));
        beginDay(dayIndex, 0, plays);
        engine::SceneManager::LoadScene("intro");
        ASSERT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("intro"); }, 10));
        step(2);
    }

    // Opens the play of step `stepIndex` of the day started.
    void openPlay(int stepIndex, const std::string& controller) {
        main().current_step_index = stepIndex;
        openPlayScene(
            game::MainCode::getPlaySceneName(main().play_list[static_cast<std::size_t>(stepIndex)]),
            [&] { return engine::GameObject::Find(controller) != nullptr; });
    }

    [[nodiscard]] static game::FaceTexturePainterCode& painter() {
        return *touch().faceTexturePainterCode;
    }
    [[nodiscard]] static game::EraseCode& canvas(int slot) {
        return *touch().eraseCode[static_cast<std::size_t>(slot)];
    }

    // A touch without a drag: the tool stays where it rests.
    void touchAndRelease(int heldFrames = 2) {
        input->press(kFree);
        input->hold(heldFrames);
        input->release();
        playInput();
    }
};

}  // namespace paint_play_test
