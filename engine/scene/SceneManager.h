#pragma once
// Scenes by name. A scene is a registered builder that creates its objects;
// loading is deferred to the start of the next frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class SceneManager {
  public:
    using Builder = std::function<void()>;

    static void registerScene(std::string name, Builder builder);
    [[nodiscard]] static bool hasScene(std::string_view name);
    [[nodiscard]] static const Builder* builder(std::string_view name);
    [[nodiscard]] static std::vector<std::string> registeredNames();
    static void clearRegistry();

    // An unknown name logs one error line, tells the missing-scene listeners
    // and the current scene stays.
    static void LoadScene(std::string_view name);

    // Who must hear of a load that names a scene not in the build: the game
    // uncovers the screen it was fading out, a test fails.
    using MissingSceneListener = std::function<void(std::string_view)>;
    static int addMissingSceneListener(MissingSceneListener listener);
    static void removeMissingSceneListener(int id);
    // A load takes effect: told the new scene's name while the old one still stands.
    [[nodiscard]] static Signal<const std::string&>& sceneLoading();
    [[nodiscard]] static std::vector<std::string> loadedSceneNames();
    [[nodiscard]] static std::string activeSceneName();
    // Tells one load of a scene from the next, even of the same name; 0 without a world.
    [[nodiscard]] static int activeSceneHandle();
    [[nodiscard]] static bool isLoaded(std::string_view name);
};

}  // namespace engine
