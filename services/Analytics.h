#pragma once
// The engine vendor's analytics service: custom events with integer and text
// parameters, and the switches the consent start-up sets.
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Signal.h"

namespace services {

using AnalyticsValue = std::variant<int, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

enum class AnalyticsResult {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    InvalidData,
};

class Analytics {
  public:
    virtual ~Analytics() = default;

    virtual AnalyticsResult CustomEvent(const std::string& eventName,
                                        const AnalyticsParams& params) = 0;

    // Consent switches (applied by the engine-analytics tracking tool).
    virtual void setEnabled(bool on) = 0;
    [[nodiscard]] virtual bool enabled() const = 0;
    virtual void setDeviceStatsEnabled(bool on) = 0;
    [[nodiscard]] virtual bool deviceStatsEnabled() const = 0;
    virtual void setLimitUserTracking(bool on) = 0;
    [[nodiscard]] virtual bool limitUserTracking() const = 0;
    virtual void setInitializeOnStartup(bool on) = 0;
    [[nodiscard]] virtual bool initializeOnStartup() const = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    // Starts a service that was not initialised at start-up.
    virtual void ResumeInitialization() = 0;

    static Analytics& instance();
    static void install(std::unique_ptr<Analytics> service);
    static void resetInstance();

    // Every event an implementation has sent, whichever service is installed.
    [[nodiscard]] static engine::Signal<const std::string&, const AnalyticsParams&>& sent();
};

}  // namespace services
