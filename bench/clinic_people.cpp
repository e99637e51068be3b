// The clinic's people against the 16.7 ms frame: making one person from the
// template (the clinic makes them while it plays) and one frame of 64 people
// walking, posed and dressed, on a baked floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchMain.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/clinic/WomanIdleAgentCode.h"
#include "scenes/prefabs/ClinicPeoplePrefab.h"

namespace {

using engine::GameObject;
using engine::World;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kPeople = 64;

// The ground box is 0.2 thick and centred at y = -0.1, so its top lies at y = 0, the height at
// which people and their targets are placed. It is made before BuildNavMesh, so that the bake
// finds a floor.
void floor() {
    GameObject* level = GameObject::Create("Level");
    auto* box = GameObject::Create("Ground", level)->AddComponent<engine::BoxCollider>();
    box->size = {60.0f, 0.2f, 60.0f};
    box->center = {0.0f, -0.1f, 0.0f};
    level->AddComponent<engine::NavMeshSurface>()->BuildNavMesh();
}

// Callers make a World first. The pointer returned is a plain one, good until that world destroys
// the person.
game::WomanIdleAgentCode* person(glm::vec3 at) {
    GameObject* go = engine::Object::Instantiate([at] { return scenes::buildClinicPerson(at); });
    return go->GetComponent<game::WomanIdleAgentCode>();
}

// 64 people walking back and forth between two rows of points.
class Walkers {
  public:
    Walkers() {
        for (int k = 0; k < kPeople; ++k) {
            // Columns run from x = -24 (k = 0) to 23.25 (k = 63), inside the floor's -30 to 30.
            const float x = -24.0f + 0.75f * static_cast<float>(k);
            ends_.push_back(GameObject::Create("End"));
            // Odd columns walk towards z = 20 and even ones towards z = -20, so neighbours pass
            // each other.
            ends_.back()->transform().setPosition({x, 0.0f, k % 2 ? 20.0f : -20.0f});
            game::WomanIdleAgentCode* p = person({x, 0.0f, k % 2 ? -20.0f : 20.0f});
            p->setAgent();
            p->setTarget(ends_.back());
            // Multiples of 3 become doctors: 22 of the 64, against 42 customers.
            p->addWoman(k % 3 ? "CUSTOMER" : "DOCTOR");
            p->setAction(0);
            // No data tables here: the speed and the walk the clinic would give.
            p->setAgentSpeed(1.2f);
            p->GetComponent<engine::Animator>()->Play("WALKING");
        }
    }

  private:
    // Plain pointers to the targets; Walkers frees nothing.
    std::vector<GameObject*> ends_;
};

template <typename F>
double milliseconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Each person is destroyed with the clock paused, so only the making is timed and the world does
// not fill up as the iterations go on.
void BM_MakeOnePerson(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        game::WomanIdleAgentCode* p = person({0.0f, 0.0f, 0.0f});
        state.PauseTiming();
        world.destroyImmediate(&p->gameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeOnePerson)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_FrameOf64Walking(benchmark::State& state) {
    World world;
    floor();
    Walkers walkers;
    // One second of world time passes first, so the cost of setting out stays out of the measured
    // steps.
    for (int i = 0; i < 60; ++i) world.step(kFrameSeconds);
    for (auto _ : state) world.step(kFrameSeconds);
}
BENCHMARK(BM_FrameOf64Walking)->Unit(benchmark::kMicrosecond);

void compareWithTheFrame() {
    // Each measurement has its own block, so the first world is gone before the second is made.
    std::vector<double> make, frame;
    {
        World world;
        for (int i = 0; i < 101; ++i) {
            // Declared outside the timed lambda so that the person can be destroyed after the
            // clock has stopped.
            game::WomanIdleAgentCode* p = nullptr;
            make.push_back(milliseconds([&] { p = person({0.0f, 0.0f, 0.0f}); }));
            world.destroyImmediate(&p->gameObject());
        }
    }
    {
        World world;
        floor();
        Walkers walkers;
        for (int i = 0; i < 60; ++i) world.step(kFrameSeconds);
        // With an odd number of rounds the median is the true middle value, here the sorted entry
        // 150.
        for (int i = 0; i < 301; ++i)
            frame.push_back(milliseconds([&] { world.step(kFrameSeconds); }));
    }
    // Both ratios are shares of a 60 Hz frame: 0.05 would mean a twentieth of it.
    std::printf("ratio: making one clinic person / frame = %.4f\n", bench::median(make) / kFrameMs);
    std::printf("ratio: frame of 64 clinic people walking / frame = %.4f\n",
                bench::median(frame) / kFrameMs);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenReport(argc, argv, compareWithTheFrame);
}
