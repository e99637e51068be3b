// Navigation against the 16.7 ms frame: one crowd step of 64 agents walking
// through a seven-floor building, a full bake of that building, and the
// re-bake when its top floor opens (only the tiles whose geometry changed are
// rebuilt).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "BenchMain.h"
#include "engine/core/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::NavMeshAgent;
using engine::World;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kFloors = 7;
constexpr float kWidth = 28.0f;  // x
constexpr float kDepth = 10.0f;  // z per floor: 70 m in all
constexpr float kRise = 1.0f;    // each floor a metre above the one before

// Seven floors in a row, each a metre up from the last, joined by ramps at the
// east side; every floor has two walls with a gap, four beds and, on the
// highest open one, a stopper across the ramp up.
class Building {
  public:
    explicit Building(int openFloors) {
        root_ = GameObject::Create("Building");
        surface = root_->AddComponent<engine::NavMeshSurface>();
        for (int f = 0; f < kFloors; ++f) floors_.push_back(floor(f));
        open(openFloors);
    }
    // Shows floors below n, hides the rest; the stopper stands on the highest shown.
    void open(int n) {
        for (int f = 0; f < kFloors; ++f) {
            floors_[static_cast<std::size_t>(f)]->SetActive(f < n);
            stoppers_[static_cast<std::size_t>(f)]->SetActive(f == n - 1);
        }
    }
    [[nodiscard]] static glm::vec3 spot(int f, float x, float zInFloor) {
        return {x, static_cast<float>(f) * kRise, static_cast<float>(f) * kDepth + zInFloor};
    }
    engine::NavMeshSurface* surface = nullptr;

  private:
    GameObject* box(GameObject* parent, glm::vec3 center, glm::vec3 size) {
        GameObject* go = GameObject::Create("Box", parent);
        go->transform().localPosition = center;
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    GameObject* floor(int f) {
        const float y = static_cast<float>(f) * kRise;
        const float z0 = static_cast<float>(f) * kDepth;
        GameObject* go = GameObject::Create("prefabFloors", root_);
        box(go, {kWidth / 2, y - 0.1f, z0 + kDepth / 2}, {kWidth, 0.2f, kDepth});
        box(go, {9.0f, y + 1.3f, z0 + 3.5f}, {18.0f, 2.6f, 0.2f});   // gap at the east end
        box(go, {17.0f, y + 1.3f, z0 + 6.5f}, {22.0f, 2.6f, 0.2f});  // gap at the west end
        for (int b = 0; b < 4; ++b)
            box(go, {2.0f + 5.0f * static_cast<float>(b), y + 0.3f, z0 + 1.5f}, {1.0f, 0.6f, 2.0f});
        if (f + 1 < kFloors) {
            // Up to the next floor over the last five metres of this one.
            const glm::vec3 down = glm::normalize(glm::vec3(0.0f, -kRise, -5.0f));
            const glm::quat turn = engine::Quaternion::FromToRotation({0.0f, 0.0f, 1.0f}, down);
            GameObject* ramp =
                box(go, {26.0f, y + kRise / 2 - 0.1f, z0 + 7.5f}, {3.0f, 0.2f, 5.4f});
            ramp->transform().localRotation = turn;
        }
        stoppers_.push_back(box(go, {26.0f, y + 1.0f, z0 + 9.5f}, {3.4f, 2.0f, 0.2f}));
        return go;
    }
    GameObject* root_ = nullptr;
    std::vector<GameObject*> floors_;
    std::vector<GameObject*> stoppers_;
};

// 64 people walking between spots on different floors, given a new spot on arrival.
class Crowd {
  public:
    explicit Crowd(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("prefabWoman");
            go->transform().localPosition = next(i);
            agents_.push_back(go->AddComponent<NavMeshAgent>());
            agents_.back()->speed = 2.0f;
            goals_.push_back(next(i + 7));
            agents_.back()->SetDestination(goals_.back());
        }
    }
    void retarget() {
        for (std::size_t i = 0; i < agents_.size(); ++i) {
            const glm::vec3 p = agents_[i]->transform().position();
            if (glm::length(glm::vec2(p.x - goals_[i].x, p.z - goals_[i].z)) > 1.1f) continue;
            goals_[i] = next(static_cast<int>(i) + ++turn_);
            agents_[i]->SetDestination(goals_[i]);
        }
    }

  private:
    [[nodiscard]] static glm::vec3 next(int k) {
        const int f = (k * 5) % kFloors;
        return Building::spot(f, 2.0f + static_cast<float>((k * 7) % 12) * 2.0f,
                              k % 2 ? 2.5f : 8.5f);
    }
    std::vector<NavMeshAgent*> agents_;
    std::vector<glm::vec3> goals_;
    int turn_ = 0;
};

template <typename F>
double milliseconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_CrowdStep64(benchmark::State& state) {
    World world;
    Building building(kFloors);
    building.surface->BuildNavMesh();
    Crowd crowd(64);
    for (int i = 0; i < 120; ++i) world.step(kFrameSeconds);  // paths found, everyone walking
    for (auto _ : state) {
        world.step(kFrameSeconds);
        crowd.retarget();
    }
}
BENCHMARK(BM_CrowdStep64)->Unit(benchmark::kMicrosecond);

void BM_FullBakeSevenFloors(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        Building building(kFloors);
        state.ResumeTiming();
        benchmark::DoNotOptimize(building.surface->BuildNavMesh());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FullBakeSevenFloors)->Unit(benchmark::kMillisecond);

void BM_ReBakeWhenTheTopFloorOpens(benchmark::State& state) {
    World world;
    Building building(kFloors - 1);
    building.surface->BuildNavMesh();
    int open = kFloors - 1;
    for (auto _ : state) {
        open = open == kFloors ? kFloors - 1 : kFloors;  // opens, then closes again
        building.open(open);
        benchmark::DoNotOptimize(building.surface->BuildNavMesh());
    }
}
BENCHMARK(BM_ReBakeWhenTheTopFloorOpens)->Unit(benchmark::kMillisecond);

void compareWithTheFrame() {
    constexpr int kRounds = 31;
    std::vector<double> step, full, opening;
    {
        World world;
        Building building(kFloors);
        building.surface->BuildNavMesh();
        Crowd crowd(64);
        for (int i = 0; i < 120; ++i) world.step(kFrameSeconds);
        for (int i = 0; i < kRounds * 10; ++i) {
            step.push_back(milliseconds([&] { world.step(kFrameSeconds); }));
            crowd.retarget();
        }
        std::printf("agents on the mesh: %d\n", engine::NavMeshWorld::existing()->agentsOnMesh());
    }
    for (int i = 0; i < kRounds; ++i) {
        World world;
        Building building(kFloors);
        full.push_back(milliseconds([&] { building.surface->BuildNavMesh(); }));
    }
    int built = 0, reused = 0;
    {
        World world;
        Building building(kFloors - 1);
        building.surface->BuildNavMesh();
        for (int i = 0; i < kRounds; ++i) {
            building.open(kFloors);
            opening.push_back(milliseconds([&] { building.surface->BuildNavMesh(); }));
            built = engine::NavMeshWorld::existing()->tilesBuilt();
            reused = engine::NavMeshWorld::existing()->tilesReused();
            building.open(kFloors - 1);
            building.surface->BuildNavMesh();
        }
    }
    std::printf("median: crowd step of 64 agents = %.3f ms\n", bench::median(step));
    std::printf("median: full bake of seven floors = %.3f ms\n", bench::median(full));
    std::printf("median: re-bake when the top floor opens = %.3f ms (%d tiles rebuilt, %d kept)\n",
                bench::median(opening), built, reused);
    std::printf("ratio: crowd step of 64 agents / 16.7 ms frame = %.4f\n",
                bench::median(step) / kFrameMs);
    std::printf("ratio: full bake of seven floors / 16.7 ms frame = %.3f\n",
                bench::median(full) / kFrameMs);
    std::printf("ratio: re-bake when the top floor opens / 16.7 ms frame = %.3f\n",
                bench::median(opening) / kFrameMs);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenReport(argc, argv, compareWithTheFrame);
}
