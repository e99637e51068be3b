#pragma once
// Boots the real "main" scene headless for the play tests: simulated ad,
// analytics and vibration services, a preference file in a fresh folder and a
// scripted pointer. Fills the day table as a package does, starts the day as
// the home screen does and opens a play scene; each play folder registers the
// scenes it builds and adds the customer's flaws its plays want.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/customer/WomanCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/plays/RayTouchCode.h"
#include "services/AnalyticsSimulated.h"
#include "services/VibrationSimulated.h"

namespace testing_support {

// One row of the day table: its Day number and (kind, data) per step.
struct DayRow {
    int day = 1;
    std::vector<std::pair<int, int>> steps;
};

class PlaySceneFixture : public ::testing::Test {
  public:
    struct Options {
        std::string folderTag;            // names the preference folder under /tmp
        bool quickInterstitials = false;  // adverts load in 0.1 s and show for 1 s
        int planFrames = 60 * 60;         // how long runPlan waits unless told
    };

  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // A screen point in the middle of the screen, clear of every button.
    static constexpr glm::vec2 kFree{320.0f, 640.0f};

    explicit PlaySceneFixture(Options options) : options_(std::move(options)) {}

    void SetUp() override;
    void TearDown() override;
    // After "main" is registered: the folder's play scenes and its stand-ins.
    virtual void registerScenes() = 0;
    // Scenes the tests pass through but never look into.
    static void registerEmptyScenes(std::initializer_list<const char*> names);

    // "main" starts and the advert service initialises (MaxCode then opens "resource").
    void bootMain();
    // The day table as a package fills it, row r being day index r.
    static void fillDayTable(const std::vector<DayRow>& rows);
    // The data tables filled from the bundled package.
    static void loadBundledPackage();
    // The day as the home screen starts it: where it stands, its plays (the
    // count runs to the last one set) and no scores yet.
    static void beginDay(int dayIndex, int stepIndex, const std::vector<int>& plays);
    // Loads a play scene, waits for it to be open, then runs its first frame.
    void openPlayScene(const std::string& scene, const std::function<bool()>& opened);

    void step(int frames = 1);
    void stepSeconds(float seconds);
    bool stepUntil(const std::function<bool()>& done, int maxFrames);
    // Runs the queued pointer script to its end, then one more frame.
    void playInput(int maxFrames = 6000);
    // Drives a plan (anything with update(ScriptedInput&)) frame by frame until it is done.
    template <typename Plan>
    bool runPlan(Plan& plan) {
        return runPlan(plan, options_.planFrames);
    }
    template <typename Plan>
    bool runPlan(Plan& plan, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!plan.update(*input)) return true;
            step();
        }
        return false;
    }
    void tapOk();

    // ---- the scene, read by name ------------------------------------------------------------
    template <typename T>
    [[nodiscard]] static T& component(const char* object) {
        engine::GameObject* go = engine::GameObject::Find(object);
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error(std::string("no component on ") + object);
        return *c;
    }
    [[nodiscard]] static game::MainCode& main() { return component<game::MainCode>("MainCode"); }
    [[nodiscard]] static game::DataCode& dataCode() {
        return component<game::DataCode>("DataCode");
    }
    [[nodiscard]] static game::RayTouchCode& touch() {
        return component<game::RayTouchCode>("RayTouchCode");
    }
    [[nodiscard]] static game::WomanCode& woman() { return component<game::WomanCode>("Woman"); }
    [[nodiscard]] static engine::GameObject& okButton() { return *main().objectUIOkButton; }
    [[nodiscard]] static bool okShowing() { return okButton().activeInHierarchy(); }
    [[nodiscard]] static glm::vec2 okCentre();
    [[nodiscard]] static bool logged(std::string_view text);

    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    services::AnalyticsSimulated* analytics = nullptr;
    services::VibrationSimulated* vibration = nullptr;

  private:
    void installServices();
    static void setDay(game::DataCode& d, int row, int col, std::string text);

    Options options_;
    std::filesystem::path dir_;
};

}  // namespace testing_support
