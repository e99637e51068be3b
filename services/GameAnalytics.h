#pragma once
// The game analytics service: the game sets one custom dimension (the A/B
// test); the consent start-up switches event submission and initialises it.
#include <memory>
#include <string>

namespace services {

class GameAnalytics {
  public:
    virtual ~GameAnalytics() = default;

    virtual void SetCustomDimension01(const std::string& dimension) = 0;
    virtual void SetEnabledEventSubmission(bool on) = 0;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;

    static GameAnalytics& instance();
    static void install(std::unique_ptr<GameAnalytics> service);
    static void resetInstance();
};

}  // namespace services
