#pragma once
// The attribution service: one client per app key, which attributes installs
// and advert revenue and honours the player's opt-in or opt-out.
#include <memory>
#include <string>
#include <string_view>

#include "services/AttributionClient.h"

namespace services {

class Attribution {
  public:
    // The app's key with the service: a deployment value, secret.
    static constexpr std::string_view kApiKeySetting = "attribution.api_key";
    static void registerSettings();

    Attribution() = default;
    Attribution(const Attribution&) = delete;
    Attribution& operator=(const Attribution&) = delete;
    virtual ~Attribution() = default;

    static Attribution& instance();
    static void install(std::unique_ptr<Attribution> service);
    static void resetInstance();

    // The client for apiKey; the same key gives the same client.
    virtual AttributionClient& getInstance(const std::string& apiKey) = 0;
};

}  // namespace services
