/*
 * Keeps advert intervals, a sheet choice and a test name in two stages, fetched and effective.
 * Start fills both with built-in values, subscribes a handler and sends one fetch; an answer
 * reaches ApplyRemoteSettings, which logs it and, unless it holds only defaults, copies it into
 * the underscore fields. updateParam then moves the fetched values to the upper-case fields and
 * reports the test group to analytics. The handler captures this object, so OnDestroy has to take
 * it off the service.
 */
#include "game/main/RemoteConfigCode.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "game/main/MainCode.h"
#include "game/main/UtilityCode.h"
#include "services/GameAnalytics.h"
#include "services/RemoteConfig.h"
#include "services/RuntimeConfig.h"

namespace game {
namespace {

// Logging and storing look settings up through these same constants, so a renamed key changes in
// both at once.
const char* const kIosDistance = "ios_interstitial_distance_time";
const char* const kAndroidDistance = "android_interstitial_distance_time";
const char* const kIosIdleDistance = "ios_idle_interstitial_distance_time";
const char* const kAndroidIdleDistance = "android_idle_interstitial_distance_time";
const char* const kUseSheet = "use_sheet";
const char* const kTestName = "test_name";

// Gives the shortest text that reads back as the same float: 60.0f becomes "60", where
// std::to_string would write "60.000000".
std::string floatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// The attribute records carry no fields; they go out as empty objects.
nlohmann::json toJson(const RemoteConfigCode::UserAttributes&) {
    return nlohmann::json::object();
}
nlohmann::json toJson(const RemoteConfigCode::AppAttributes&) {
    return nlohmann::json::object();
}

}  // namespace

void RemoteConfigCode::Start() {
    _ios_interstitial_distance_time = 60.0f;
    _android_interstitial_distance_time = 60.0f;
    _ios_idle_interstitial_distance_time = 180.0f;
    _android_idle_interstitial_distance_time = 180.0f;
    _use_sheet = "A";
    _test_name = "test_1";
    INTERSTITIAL_DISTANCE_TIME = 60.0f;
    IDLE_INTERSTITIAL_DISTANCE_TIME = 180.0f;
    USE_SHEET = "A";

    // The pointer is kept so that OnDestroy can tell whether the current service is still the one
    // that holds the subscription.
    services::RemoteConfig& service = services::RemoteConfig::instance();
    service_ = &service;
    // Subscribing comes before the fetch, so an answer delivered during the FetchConfigs call
    // still finds the handler.
    subscription_ = service.addFetchCompleted(
        [this](const services::ConfigResponse& response) { ApplyRemoteSettings(response); });
    service.FetchConfigs(toJson(UserAttributes{}), toJson(AppAttributes{}));
}

void RemoteConfigCode::OnDestroy() {
    // Only the service we subscribed to knows our handler.
    if (service_ && service_ == &services::RemoteConfig::instance())
        service_->removeFetchCompleted(subscription_);
    // With the pointer cleared, a second call does nothing.
    service_ = nullptr;
}

void RemoteConfigCode::ApplyRemoteSettings(const services::ConfigResponse& configResponse) {
    // A Default answer is logged but not stored, so the fetched fields keep what they held before,
    // at first the values from Start.
    switch (configResponse.requestOrigin) {
        case services::ConfigOrigin::Default:
            logValues("Default : ");
            break;
        case services::ConfigOrigin::Cached:
            logValues("Cached : ");
            storeValues();
            break;
        case services::ConfigOrigin::Remote:
            logValues("Remote : ");
            storeValues();
            break;
    }
}

// Reads the service's configuration and not the fields, so the log also shows values that are not
// stored. A missing key appears as 0 or as empty text.
void RemoteConfigCode::logValues(const char* prefix) const {
    const services::RuntimeConfig& config = services::RemoteConfig::instance().appConfig();
    const std::string p = prefix;
    for (const char* key : {kIosDistance, kAndroidDistance, kIosIdleDistance, kAndroidIdleDistance})
        engine::Debug::Log(p + floatText(config.GetFloat(key, 0.0f)));
    for (const char* key : {kUseSheet, kTestName})
        engine::Debug::Log(p + config.GetString(key, ""));
}

void RemoteConfigCode::storeValues() {
    const services::RuntimeConfig& config = services::RemoteConfig::instance().appConfig();
    _ios_interstitial_distance_time = config.GetFloat(kIosDistance, 0.0f);
    _android_interstitial_distance_time = config.GetFloat(kAndroidDistance, 0.0f);
    _ios_idle_interstitial_distance_time = config.GetFloat(kIosIdleDistance, 0.0f);
    _android_idle_interstitial_distance_time = config.GetFloat(kAndroidIdleDistance, 0.0f);
    _use_sheet = config.GetString(kUseSheet, "");
    _test_name = config.GetString(kTestName, "");
}

void RemoteConfigCode::updateParam() {
    // This build runs the Android pair; the iOS pair is fetched and logged only.
    USE_SHEET = _use_sheet;
    INTERSTITIAL_DISTANCE_TIME = _android_interstitial_distance_time;
    IDLE_INTERSTITIAL_DISTANCE_TIME = _android_idle_interstitial_distance_time;
    // Only the effective copy is corrected: a fetched "C" or empty text runs as "A", while
    // _use_sheet stays as it came.
    if (USE_SHEET != "A" && USE_SHEET != "B") USE_SHEET = "A";
    // Here the fetched field itself is replaced, so the event and the custom dimension below both
    // carry "none".
    if (_test_name.empty()) _test_name = "none";

    // The event reports the sheet as fetched, before the correction above.
    if (mainCode && mainCode->utilityCode)
        mainCode->utilityCode->sendUACustomEvent_STR_STR("remote_setting", "test_name", _test_name,
                                                         "use_sheet", _use_sheet);
    // Stands outside the null check, so the dimension is set even when no event could be sent.
    services::GameAnalytics::instance().SetCustomDimension01(_test_name);
}

}  // namespace game
