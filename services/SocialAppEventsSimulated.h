/*
 * Keeps what it is told as plain state that the accessors hand back. Initialisation moves from
 * idle through initialising to initialised, and callbacks wait in a queue during the middle stage.
 * The other calls are recorded at once, whether or not initialisation has finished.
 */
#pragma once
// The social network's services as a simulation that records what it was told.
// Setting "social.sim.init_delay": seconds of real time until initialisation
// finishes (default 0.3; negative: never).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "services/SocialAppEvents.h"

namespace services {

class SocialAppEventsSimulated : public SocialAppEvents {
  public:
    static constexpr const char* kInitDelaySetting = "social.sim.init_delay";

    SocialAppEventsSimulated() = default;
    ~SocialAppEventsSimulated() override;

    [[nodiscard]] bool isInitialized() const override { return initialized_; }
    void init(std::function<void()> onInitComplete) override;
    void setAutoLogAppEventsEnabled(bool enabled) override { autoLogAppEvents_ = enabled; }
    void activateApp() override { ++activations_; }
    void setDataProcessingOptions(std::vector<std::string> options) override;
    void setDataProcessingOptions(std::vector<std::string> options, int country,
                                  int state) override;

    // ---- what a test can observe -----------------------------------------------------
    [[nodiscard]] int initCalls() const { return initCalls_; }
    // Empty until the setter is first called, which tells "never set" apart from "set to false".
    [[nodiscard]] std::optional<bool> autoLogAppEvents() const { return autoLogAppEvents_; }
    [[nodiscard]] int activations() const { return activations_; }
    // Empty before the options were ever set.
    [[nodiscard]] const std::optional<std::vector<std::string>>& dataProcessingOptions() const {
        return options_;
    }
    // Empty if the latest options call gave no country, or if none was made.
    [[nodiscard]] std::optional<int> dataProcessingCountry() const { return country_; }
    [[nodiscard]] std::optional<int> dataProcessingState() const { return state_; }

  private:
    // Takes `alive` by value, so the suspended coroutine owns a reference to the flag and can read
    // it after this object is gone.
    engine::Task<void> finishInitAfter(float seconds, std::shared_ptr<bool> alive);
    void finishInit();

    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<std::function<void()>> waiting_;
    // Includes calls made during and after initialisation, since init() counts before any early
    // return.
    int initCalls_ = 0;
    std::optional<bool> autoLogAppEvents_;
    int activations_ = 0;
    std::optional<std::vector<std::string>> options_;
    std::optional<int> country_;
    std::optional<int> state_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
