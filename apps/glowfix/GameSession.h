#pragma once
// One `glowfix run`: settings, files, the package server, the World and its
// driver, and the summary at the end.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "apps/glowfix/RunOptions.h"

namespace glowfix {

class GameSession {
  public:
    GameSession(RunOptions options, std::vector<std::string> sets);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // Called after every frame; the run stops when it returns true.
    void setFrameObserver(std::function<bool()> observer) { observer_ = std::move(observer); }

    // Returns the process exit code; errors are one line on err.
    int run(std::ostream& out, std::ostream& err, char** environment);

  private:
    struct State;
    std::string configure(char** environment);
    std::string prepareFiles();
    std::string startPackageServer();
    std::string beginRecordOrReplay();
    void installInput();
    void locateShippedFiles();
    [[nodiscard]] bool autopilotGaveUp() const;
    void installPlayerInput();
    std::string firstScene() const;
    void openWindow(std::ostream& err);
    void chooseRenderer(std::ostream& err);
    long drive();
    long driveWindow();
    void finish(std::ostream& out);
    [[nodiscard]] int reportOutputFaults(std::ostream& err) const;

    RunOptions options_;
    std::vector<std::string> sets_;
    std::unique_ptr<State> state_;
    std::function<bool()> observer_;
    bool observerStop_ = false;
};

}  // namespace glowfix
