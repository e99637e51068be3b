#pragma once
// The engine vendor's remote-configuration service: a fetch of the app
// configuration with user and app attribute records, a fetch-completed
// notification carrying the origin of the values, and typed reads.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace services {

class RuntimeConfig;

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };
enum class ConfigRequestStatus { None, Failed, Success, Pending };

struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    ConfigRequestStatus status = ConfigRequestStatus::None;
};

class RemoteConfig {
  public:
    using FetchCompletedHandler = std::function<void(const ConfigResponse&)>;

    virtual ~RemoteConfig() = default;

    // Handlers run on the main thread, between frames. Returns an id for removal.
    virtual int addFetchCompleted(FetchCompletedHandler handler) = 0;
    virtual void removeFetchCompleted(int id) = 0;
    virtual void FetchConfigs(const nlohmann::json& userAttributes,
                              const nlohmann::json& appAttributes) = 0;
    // The values of the last completed fetch.
    [[nodiscard]] virtual const RuntimeConfig& appConfig() const = 0;

    static RemoteConfig& instance();
    static void install(std::unique_ptr<RemoteConfig> service);
    static void resetInstance();
};

}  // namespace services
