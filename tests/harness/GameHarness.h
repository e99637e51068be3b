#pragma once
// Boots the game headless for a test: a temporary data folder and preference
// store, the package served from loopback, the simulated services, and a
// scripted pointer. Steps frames and reads objects by name.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "apps/glowfix/NetworkPacer.h"
#include "apps/glowfix/PackageServer.h"
#include "engine/core/ScriptedInput.h"
#include "engine/scene/World.h"

namespace testing_support {

class GameHarness {
  public:
    struct Options {
        std::string packageText;  // empty: the bundled package
        std::string language = "en";
        bool skipLauncher = true;  // start in "main" rather than the consent launcher
    };

    GameHarness();
    explicit GameHarness(Options options);
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;
    ~GameHarness();

    void boot(const std::string& firstScene = "");
    void step(int frames = 1);
    // Steps until the condition holds; false when maxFrames ran out first.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames);
    bool stepUntilScene(const std::string& name, int maxFrames = 60 * 60);

    [[nodiscard]] engine::GameObject* find(const std::string& nameOrPath) const;
    // Taps the centre of a UI object's rectangle through the pointer.
    bool tapUi(engine::GameObject* object);
    void tap(glm::vec2 screen);

    [[nodiscard]] engine::ScriptedInput& input() { return *input_; }
    [[nodiscard]] engine::World& world() { return *world_; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }
    [[nodiscard]] std::string packageUrl() const { return packageUrl_; }

  private:
    Options options_;
    std::filesystem::path dataDir_;
    glowfix::PackageServer server_;
    std::string packageUrl_;
    std::shared_ptr<engine::ScriptedInput> input_;
    std::unique_ptr<engine::World> world_;
    glowfix::NetworkPacer pacer_;
    int missingSceneListener_ = 0;
};

}  // namespace testing_support
