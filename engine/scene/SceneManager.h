#pragma once
// Scenes by name. A scene is a registered builder that creates its objects;
// loading is deferred to the start of the next frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneManager {
  public:
    using Builder = std::function<void()>;

    static void registerScene(std::string name, Builder builder);
    [[nodiscard]] static bool hasScene(std::string_view name);
    [[nodiscard]] static const Builder* builder(std::string_view name);
    [[nodiscard]] static std::vector<std::string> registeredNames();
    static void clearRegistry();

    // An unknown name logs one error line and the current scene stays.
    static void LoadScene(std::string_view name);
    [[nodiscard]] static std::vector<std::string> loadedSceneNames();
    [[nodiscard]] static std::string activeSceneName();
    // Tells one load of a scene from the next, even of the same name; 0 without a world.
    [[nodiscard]] static int activeSceneHandle();
    [[nodiscard]] static bool isLoaded(std::string_view name);
};

}  // namespace engine
