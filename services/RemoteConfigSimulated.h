#pragma once
// Remote configuration without a vendor. A fetch completes after a delay of
// engine time; its values come from a JSON file (an object of key -> value):
//   found and an object  -> origin Remote; the values are also cached
//   otherwise (missing, not JSON, too large, "remote_config.fail", offline)
//                        -> origin Cached with the cached values if a fetch
//                           ever succeeded, else origin Default and no values.
// The cache lives in memory and, when a cache file is known, on disk, so a
// later start without network still reports Cached.
//
// Settings: "remote_config.file", "remote_config.delay" (seconds, default 0.5),
// "remote_config.fail", "net.offline", "remote_config.cache_file" (default
// "<data.dir>/remote_config_cache.json" when "data.dir" is set).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FrameHook.h"
#include "services/RemoteConfig.h"
#include "services/RuntimeConfig.h"

namespace services {

class RemoteConfigSimulated : public RemoteConfig {
  public:
    RemoteConfigSimulated();

    int addFetchCompleted(FetchCompletedHandler handler) override;
    void removeFetchCompleted(int id) override;
    void FetchConfigs(const nlohmann::json& userAttributes,
                      const nlohmann::json& appAttributes) override;
    [[nodiscard]] const RuntimeConfig& appConfig() const override { return config_; }

    // Delivers the fetches that are due (the frame hook calls this).
    void poll();
    [[nodiscard]] int pendingFetches() const { return static_cast<int>(due_.size()); }
    [[nodiscard]] int fetchCount() const { return fetchCount_; }
    [[nodiscard]] const nlohmann::json& lastUserAttributes() const { return userAttributes_; }
    [[nodiscard]] const nlohmann::json& lastAppAttributes() const { return appAttributes_; }

  private:
    void complete();
    [[nodiscard]] std::optional<nlohmann::json> readRemote() const;
    void storeCache(const nlohmann::json& values);
    void loadCache();

    std::map<int, FetchCompletedHandler> handlers_;
    int nextHandlerId_ = 1;
    std::vector<double> due_;  // engine times at which fetches complete
    RuntimeConfig config_;
    std::optional<nlohmann::json> cache_;
    std::string cacheFile_;
    nlohmann::json userAttributes_;
    nlohmann::json appAttributes_;
    int fetchCount_ = 0;
    engine::FrameHook hook_{[this] { poll(); }};
};

}  // namespace services
