// Unloading a scene of many objects: the cost per object must not grow with the
// scene (it did once, when each destroyed object was searched for in every list).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchMain.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

class Plain : public engine::Component {};

// Clears the registry first, so each call replaces the scenes of the one before. The builder
// captures roots by value because it may run after this function has returned.
void registerScenes(int roots) {
    engine::SceneManager::clearRegistry();
    engine::SceneManager::registerScene("big", [roots] {
        for (int r = 0; r < roots; ++r) {
            auto* root = engine::GameObject::Create("r");
            root->AddComponent<Plain>();
            // Three children and their root make four objects, so 500 roots are 2000 objects.
            for (int c = 0; c < 3; ++c)
                engine::GameObject::Create("c", root)->AddComponent<Plain>();
        }
    });
    engine::SceneManager::registerScene("empty", [] {});
}

// Seconds to unload a scene of roots x 4 objects.
double unloadSeconds(int roots) {
    engine::World world;
    registerScenes(roots);
    engine::SceneManager::LoadScene("big");
    world.step(1.0f / 60);
    engine::SceneManager::LoadScene("empty");
    // The clock starts after the request for the empty scene, so only the step that follows is
    // measured; building the big scene stays out of the result.
    const auto start = std::chrono::steady_clock::now();
    world.step(1.0f / 60);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_UnloadScene(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(unloadSeconds(roots));
}
BENCHMARK(BM_UnloadScene)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void compareSideBySide() {
    constexpr int kSmall = 500, kLarge = 4000, kRounds = 7;
    std::vector<double> small, large;
    // The two sizes alternate, so a slow spell of the machine weighs on both.
    for (int i = 0; i < kRounds; ++i) {
        small.push_back(unloadSeconds(kSmall) / kSmall);
        large.push_back(unloadSeconds(kLarge) / kLarge);
    }
    std::printf("median: unload per root, %d roots = %.3f us\n", kSmall,
                bench::median(small) * 1e6);
    std::printf("median: unload per root, %d roots = %.3f us\n", kLarge,
                bench::median(large) * 1e6);
    // Both medians are per root, and with four objects to a root that factor cancels out. With
    // 4000 against 500 roots, a cost that grows in line with the scene gives about 1, while one
    // that grows with its square gives about 8.
    std::printf("ratio: unload cost per object, %dx larger scene / smaller = %.2f\n",
                kLarge / kSmall, bench::median(large) / bench::median(small));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenReport(argc, argv, compareSideBySide);
}
