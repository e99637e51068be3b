#pragma once
// Analytics without a vendor: every event sent is appended as
// {"event": name, "params": {...}} to a JSON Lines file and traced as
// "analytics"; the latest kKept of them stay in memory, so a run of any length
// holds a bounded record. The file is "<data.dir>/analytics.jsonl" unless set explicitly;
// with neither there is no file.
//
// Settings: "analytics.enabled" (default true), "analytics.initialize_on_startup"
// (default true: the service is initialised when made), "analytics.reject"
// (true: every event fails with InvalidData, to exercise error paths).
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "services/Analytics.h"

namespace services {

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
};

class AnalyticsSimulated : public Analytics {
  public:
    // Events held in memory, the oldest dropped first.
    static constexpr std::size_t kKept = 256;

    AnalyticsSimulated();

    AnalyticsResult CustomEvent(const std::string& eventName,
                                const AnalyticsParams& params) override;

    void setEnabled(bool on) override { enabled_ = on; }
    [[nodiscard]] bool enabled() const override { return enabled_; }
    void setDeviceStatsEnabled(bool on) override { deviceStats_ = on; }
    [[nodiscard]] bool deviceStatsEnabled() const override { return deviceStats_; }
    void setLimitUserTracking(bool on) override { limitTracking_ = on; }
    [[nodiscard]] bool limitUserTracking() const override { return limitTracking_; }
    void setInitializeOnStartup(bool on) override { initializeOnStartup_ = on; }
    [[nodiscard]] bool initializeOnStartup() const override { return initializeOnStartup_; }
    [[nodiscard]] bool isInitialized() const override { return initialized_; }
    void ResumeInitialization() override { initialized_ = true; }

    // "" turns the file off.
    void setOutputPath(std::string path);
    [[nodiscard]] const std::string& outputPath() const { return path_; }
    // The latest events sent, at most kKept.
    [[nodiscard]] const std::vector<AnalyticsEvent>& events() const { return events_; }
    [[nodiscard]] int count() const { return static_cast<int>(events_.size()); }
    void clear() { events_.clear(); }

  private:
    void append(const std::string& line);

    std::vector<AnalyticsEvent> events_;
    std::string path_;
    std::ofstream file_;
    bool fileFailed_ = false;
    bool enabled_;
    bool deviceStats_ = true;
    bool limitTracking_ = false;
    bool initializeOnStartup_;
    bool initialized_;
};

}  // namespace services
