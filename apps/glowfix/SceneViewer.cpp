/*
 * Steers a run to a requested scene by writing the game's day state and then loading that scene.
 * The name is sorted into a kind first; for a game scene the frame hook waits on the home screen,
 * then either opens a screen that is no play or looks for a day holding the play. If that is
 * another day, the home screen is loaded again and the same path runs once more before the play
 * opens. The day's fields are written before the load, so the scene finds them in place.
 */
#include "apps/glowfix/SceneViewer.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/data/DataCode.h"
#include "game/dayloop/RewardItems.h"
#include "game/main/MainCode.h"

namespace glowfix {
namespace {

constexpr std::array<std::string_view, 4> kStandAlone{"demoA", "demoB", "demoC", "demoD"};
constexpr std::array<std::string_view, 3> kStart{"launcher", "main", "resource"};
constexpr int kPlayKinds = 10;

template <typename T>
T* component(const char* object) {
    engine::GameObject* go = engine::GameObject::Find(object);
    return go ? go->GetComponent<T>() : nullptr;
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view scene) {
    for (std::string_view n : names)
        if (n == scene) return true;
    return false;
}

}  // namespace

SceneViewer::SceneViewer(std::string scene) : scene_(std::move(scene)) {}

SceneViewer::Kind SceneViewer::kindOf(std::string_view scene) {
    // An empty name counts as a normal start. A name on neither list falls to Game, even if no
    // scene bears it.
    if (scene.empty() || among(kStart, scene)) return Kind::Start;
    return among(kStandAlone, scene) ? Kind::StandAlone : Kind::Game;
}

std::string SceneViewer::firstScene(const std::string& normalStart) const {
    return kind() == Kind::StandAlone ? scene_ : normalStart;
}

void SceneViewer::afterFrame() {
    if (done_ || kind() != Kind::Game) return;
    const bool home = engine::SceneManager::activeSceneName() == kHomeScene &&
                      !engine::World::current().loadPending();
    // Counts frames in a row: leaving the home screen or a pending load sets it back to 0.
    framesOnHome_ = home ? framesOnHome_ + 1 : 0;
    if (framesOnHome_ < kHomeFrames) return;
    // If either object is missing the count is kept, so the next frame on the home screen tries
    // again.
    auto* main = component<game::MainCode>("MainCode");
    auto* data = component<game::DataCode>("DataCode");
    if (main && data) leaveHome(*main, *data);
}

void SceneViewer::leaveHome(game::MainCode& main, const game::DataCode& data) {
    // Set before the exits below so the viewer acts once; only the reload of the home screen takes
    // it back.
    done_ = true;
    if (scene_ == kHomeScene) return;
    const int kind = playKind();
    if (kind < 0) {
        // Result and reward screens show a day whose plays all went well.
        beginDay(main, data, main.data_current_day_index);
        // With three plays the index becomes 3, one past the last step.
        main.current_step_index = main.play_list_max;
        main.play_score_list.assign(main.play_score_list.size(), 1);
        // The shelf scene shows an item claimed on the reward screen before it.
        if (scene_ == "reward_item_in_box" && main.current_get_reward_item_index >= 0)
            main.addItemBox(main.current_get_reward_item_index);
        engine::SceneManager::LoadScene(scene_);
        return;
    }
    const int row = dayHolding(data, kind, main.data_current_day_index);
    if (row < 0) {
        engine::Debug::LogWarning("### viewer: no day of the table holds the play of " + scene_);
        return;
    }
    if (row != main.data_current_day_index) {
        // The home screen dresses the customer of that day, with her flaws.
        main.data_current_day_index = row;
        // The wait starts over for the reloaded home screen. If the index still holds this row by
        // then, dayHolding finds it at its first try and the second pass goes on to the play.
        done_ = false;
        framesOnHome_ = 0;
        engine::SceneManager::LoadScene(kHomeScene);
        return;
    }
    beginDay(main, data, row);
    main.current_step_index = stepOf(data, row, kind);
    main.showMoney(false, -1);  // as the day's start leaves it
    engine::SceneManager::LoadScene(scene_);
}

int SceneViewer::playKind() const {
    for (int k = 0; k < kPlayKinds; ++k)
        if (game::MainCode::getPlaySceneName(k) == scene_) return k;
    return -1;
}

// The first day from `fromRow` on (round the table) that holds the play.
int SceneViewer::dayHolding(const game::DataCode& data, int kind, int fromRow) {
    const int rows = game::DataCode::DAYS_MAX;
    // An index outside the table starts the search at row 0. The modulo below wraps it: from the
    // last row, i = 1 gives row 0, and each row is tried once.
    const int start = fromRow >= 0 && fromRow < rows ? fromRow : 0;
    for (int i = 0; i < rows; ++i) {
        const int row = (start + i) % rows;
        if (stepOf(data, row, kind) >= 0) return row;
    }
    return -1;
}

int SceneViewer::stepOf(const game::DataCode& data, int row, int kind) {
    // The first match wins if a day holds the play twice.
    for (int s = 0; s < game::DataCode::PLAY_MAX; ++s)
        if (data.getDataDays_Game(row, s) == kind) return s;
    return -1;
}

// A row holding plays 0, 1 and 7 and -1 elsewhere gives play_list_max 3, while the list keeps its
// PLAY_MAX slots. data_current_day_index is not touched here; the caller keeps it in step with
// row.
void SceneViewer::beginDay(game::MainCode& main, const game::DataCode& data, int row) {
    main.play_list.assign(game::DataCode::PLAY_MAX, -1);
    main.play_score_list.assign(game::DataCode::PLAY_MAX, 0);
    int steps = 0;
    for (int s = 0; s < game::DataCode::PLAY_MAX; ++s) {
        const int kind = data.getDataDays_Game(row, s);
        main.play_list[static_cast<std::size_t>(s)] = kind;
        if (kind != -1) ++steps;
    }
    main.play_list_max = steps;
    main.current_get_reward_item_index =
        game::RewardItems::checkedDayItem(data.getDataDays_RewardItem(row), "SceneViewer");
    main.current_step_index = 0;
    main.current_day_index = row;
}

}  // namespace glowfix
