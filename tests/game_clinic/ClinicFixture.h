#pragma once
// Boots the real "main" on the bundled package (edited per test), sets the
// saved clinic fields a test starts from and opens the real "idle".
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "game/clinic/AirMoneyCode.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/WomanIdleAgentCode.h"
#include "game/clinic/WomanMyselfCode.h"
#include "game/main/UtilityCode.h"
#include "tests/game_dayloop/DayLoopFixture.h"

namespace clinic_test {

using SaveEdit = std::function<void(game::MainCode&)>;

// The first bed bought (the opening tutorial over).
inline void firstBedBought(game::MainCode& m) {
    m.data_idle_first_bed_open = 1;
    m.data_idle_bed_open_on[1] = 1;
}

// Floor 0 complete: its four beds bought.
inline void floorZeroBought(game::MainCode& m) {
    firstBedBought(m);
    m.data_idle_first_floor_all_bed_open = 1;
    for (int b = 0; b < 4; ++b) m.data_idle_bed_open_on[b] = 1;
}

class ClinicFixture : public dayloop_test::DayLoopFixture {
  protected:
    // Plays to the home screen, applies `save` and opens the clinic; returns
    // after the clinic's 1 s start delay.
    void enter(const SaveEdit& save = {}, const dayloop_test::PackageEdit& edit = {}) {
        start(edit);
        if (HasFatalFailure()) return;
        if (save) save(main());
        main().saveData();
        open("idle");
        seconds(1.1f);
    }

    [[nodiscard]] static game::IdleCode& idle() { return component<game::IdleCode>("IdleCode"); }
    [[nodiscard]] static game::WomanMyselfCode& doctor() {
        return component<game::WomanMyselfCode>("Myself");
    }
    [[nodiscard]] static engine::GameObject* bed(int b) {
        return idle().objectBed[static_cast<std::size_t>(b)];
    }
    [[nodiscard]] static engine::GameObject* bedPart(int b, const std::string& path) {
        return bed(b) ? bed(b)->FindChild(path) : nullptr;
    }
    [[nodiscard]] static engine::GameObject* floorPart(int f, const std::string& path) {
        engine::GameObject* floor = idle().objectFloor[static_cast<std::size_t>(f)];
        return floor ? floor->FindChild(path) : nullptr;
    }
    [[nodiscard]] static bool on(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    [[nodiscard]] static bool self(engine::GameObject* go) { return go && go->activeSelf(); }
    [[nodiscard]] static std::string textOf(engine::GameObject* go) {
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    [[nodiscard]] static int people() {
        int n = 0;
        for (engine::GameObject* w : idle().objectWoman) n += w != nullptr;
        return n;
    }
    [[nodiscard]] static int bedPrice(int b) {
        return data().getDataIdleInfo_FloorOPenBedMoney(b / 4, b % 4);
    }
    [[nodiscard]] static std::string money(long long n) { return game::UtilityCode::num2Str(n); }

    // The states bed b goes through, each change once, until `until` or time runs out.
    std::vector<int> watchBed(int b, int until, float maxSeconds) {
        std::vector<int> states{idle().bed_status[static_cast<std::size_t>(b)]};
        stepUntil(
            [&] {
                const int s = idle().bed_status[static_cast<std::size_t>(b)];
                if (s != states.back()) states.push_back(s);
                return s == until;
            },
            static_cast<int>(maxSeconds * 60.0f));
        return states;
    }

    // Waits for the doctor to have control again (no camera focus running).
    bool waitForControl(float maxSeconds = 15.0f) {
        return stepUntil([] { return doctor().active && !doctor().focus; },
                         static_cast<int>(maxSeconds * 60.0f));
    }
};

}  // namespace clinic_test
