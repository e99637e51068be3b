#pragma once
// Advert pacing and the table-sheet A/B test from the remote-configuration
// service. The fetch runs once per start; its values take effect when the
// photo scene calls updateParam, so a late answer applies from the next day.
#include <string>

#include "engine/scene/Component.h"

namespace services {
struct ConfigResponse;
class RemoteConfig;
}  // namespace services

namespace game {

class MainCode;

class RemoteConfigCode : public engine::Component {
  public:
    // Sent with the fetch; the game has nothing to put in them.
    struct UserAttributes {};
    struct AppAttributes {};

    void Start() override;
    void OnDestroy() override;

    void ApplyRemoteSettings(const services::ConfigResponse& configResponse);
    void updateParam();

    MainCode* mainCode = nullptr;  // set in the scene

    // Fetched values.
    float _ios_interstitial_distance_time = 60.0f;
    float _android_interstitial_distance_time = 60.0f;
    float _ios_idle_interstitial_distance_time = 180.0f;
    float _android_idle_interstitial_distance_time = 180.0f;
    std::string _use_sheet = "A";
    std::string _test_name = "test_1";

    // Effective values, changed only by updateParam.
    float INTERSTITIAL_DISTANCE_TIME = 60.0f;
    float IDLE_INTERSTITIAL_DISTANCE_TIME = 180.0f;
    std::string USE_SHEET = "A";

  private:
    void logValues(const char* prefix) const;
    void storeValues();

    services::RemoteConfig* service_ = nullptr;  // the service our handler is subscribed to
    int subscription_ = 0;
};

}  // namespace game
