#pragma once
// The social network's app-events service and the data settings of its
// advertising network. Completion callbacks run on the main thread between frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

class SocialAppEvents {
  public:
    SocialAppEvents() = default;
    SocialAppEvents(const SocialAppEvents&) = delete;
    SocialAppEvents& operator=(const SocialAppEvents&) = delete;
    virtual ~SocialAppEvents() = default;

    static SocialAppEvents& instance();
    static void install(std::unique_ptr<SocialAppEvents> service);
    static void resetInstance();

    [[nodiscard]] virtual bool isInitialized() const = 0;
    // Starts initialisation; onInitComplete runs once it has finished (at once
    // when the service is initialised already).
    virtual void init(std::function<void()> onInitComplete) = 0;
    virtual void setAutoLogAppEventsEnabled(bool enabled) = 0;
    // Reports that the app has been activated (a session start).
    virtual void activateApp() = 0;

    // The advertising network's data processing options, set through its native
    // settings: the options alone, or with the country and state they apply to.
    virtual void setDataProcessingOptions(std::vector<std::string> options) = 0;
    virtual void setDataProcessingOptions(std::vector<std::string> options, int country,
                                          int state) = 0;
};

}  // namespace services
