#pragma once
// The play fixture opening "play0_spots": the day table and the day as the
// home screen starts it (with the day's spots on the customer), the spots
// play and its canvas read by name, and a scrub over the left cheek.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/MaxCode.h"
#include "game/data/DataCode.h"
#include "game/facepainters/EraseCode.h"
#include "game/main/MainCode.h"
#include "game/plays/Play0_SpotsCode.h"
#include "game/plays/RayTouchCode.h"
#include "scenes/Play0SpotsScene.h"
#include "services/AnalyticsSimulated.h"
#include "tests/harness/PlaySceneFixture.h"

namespace play_test {

using testing_support::DayRow;

class PlayFixture : public testing_support::PlaySceneFixture {
  protected:
    PlayFixture() : PlaySceneFixture({.folderTag = "plays", .quickInterstitials = true}) {}

    void registerScenes() override {
        scenes::registerPlay0SpotsScene();
        registerEmptyScenes({"resource", "photo", "intro", "result", "play1_lips"});
    }

    // The day table as a package fills it, and the day started as the home screen starts it.
    void startDay(const std::vector<DayRow>& rows, int dayIndex, int stepIndex = 0) {
        fillDayTable(rows);
        const DayRow& row = rows[static_cast<std::size_t>(dayIndex)];
        std::vector<int> plays;
        for (const auto& [kind, data] : row.steps) plays.push_back(kind);
        beginDay(dayIndex, stepIndex, plays);
        // The home screen gives the customer the day's spots.
        game::MainCode& m = main();
        for (const auto& [kind, data] : row.steps) {
            if (kind != 0) continue;
            m.param_spots = true;
            m.param_spots_type = data == 2 ? 1 : data == 3 ? 2 : 0;
        }
    }

    void openSpots() {
        openPlayScene("play0_spots",
                      [] { return engine::GameObject::Find("Play0_SpotsCode") != nullptr; });
    }

    [[nodiscard]] static game::MaxCode& maxCode() { return component<game::MaxCode>("MaxCode"); }
    [[nodiscard]] static game::Play0_SpotsCode& play() {
        return component<game::Play0_SpotsCode>("Play0_SpotsCode");
    }
    [[nodiscard]] static game::EraseCode& spots() { return *touch().eraseCode[0]; }

    [[nodiscard]] int eventCount(std::string_view name) const {
        int n = 0;
        for (const auto& e : analytics->events()) n += e.name == name;
        return n;
    }

    // From a press at (320, 800) the laser goes down from its rest over the
    // left cheek, where every spot pattern has spots, and scrubs across it
    // (32 frames, within the start pause).
    void queueCheekScrub() {
        input->press({320.0f, 800.0f});
        input->dragTo({320.0f, 370.0f}, 8);
        for (int row = 0; row < 8; ++row) {
            const float x = row % 2 == 0 ? 180.0f : 460.0f;
            input->dragTo({x, 370.0f - 20.0f * static_cast<float>(row)}, 3);
        }
    }
};

}  // namespace play_test
