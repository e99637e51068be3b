#pragma once
// `glowfix run --scene NAME`: a scene that stands alone (the showcase scenes)
// opens and stays; any other game scene is reached through the game, which
// starts as usual: once the home screen is up the viewer gives the game a
// state that scene can stand on (a play scene gets a day that holds its play)
// and loads it.
#include <string>
#include <string_view>

namespace game {
class MainCode;
class DataCode;
}  // namespace game

namespace glowfix {

class SceneViewer {
  public:
    enum class Kind {
        Start,       // the game's own start ("launcher", "main", "resource"): a normal run
        StandAlone,  // needs nothing of the game
        Game,        // needs the game's state: reached from the home screen
    };

    static constexpr std::string_view kHomeScene = "intro";
    // Frames the home screen runs before the viewer leaves it (its customer is set up).
    static constexpr int kHomeFrames = 10;

    explicit SceneViewer(std::string scene);

    [[nodiscard]] static Kind kindOf(std::string_view scene);
    [[nodiscard]] Kind kind() const { return kindOf(scene_); }
    // The scene the run opens first: the scene itself when it stands alone.
    [[nodiscard]] std::string firstScene(const std::string& normalStart) const;
    // After every frame: leads a game run on to the scene once the home screen is up.
    void afterFrame();
    [[nodiscard]] bool arrived() const { return done_; }

  private:
    // The play kind whose scene this is, -1 for any other scene.
    [[nodiscard]] int playKind() const;
    [[nodiscard]] static int dayHolding(const game::DataCode& data, int kind, int fromRow);
    [[nodiscard]] static int stepOf(const game::DataCode& data, int row, int kind);
    // The day of `row` as the home screen's start button sets it up.
    static void beginDay(game::MainCode& main, const game::DataCode& data, int row);
    void leaveHome(game::MainCode& main, const game::DataCode& data);

    std::string scene_;
    int framesOnHome_ = 0;
    bool done_ = false;
};

}  // namespace glowfix
