#pragma once
// Small services every scene uses: custom analytics events, the store review
// prompt, device checks, clip playback on objects, a circle hit test and the
// money text. Holds no state of its own.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/scene/Component.h"
#include "services/Analytics.h"

namespace engine {
class GameObject;
}

namespace game {

class UtilityCode : public engine::Component {
  public:
    // ---- analytics events (a failure is logged, never passed on) -------------------------
    void sendUACustomEvent_STR(const std::string& event_name, const std::string& data_name0,
                               const std::string& data_param0);
    void sendUACustomEvent_INT(const std::string& event_name, const std::string& data_name0,
                               int data_param0);
    void sendUACustomEvent_INT_STR(const std::string& event_name, const std::string& data_name0,
                                   int data_param0, const std::string& data_name1,
                                   const std::string& data_param1);
    void sendUACustomEvent_STR_STR(const std::string& event_name, const std::string& data_name0,
                                   const std::string& data_param0, const std::string& data_name1,
                                   const std::string& data_param1);

    // ---- clips on an object's player and state machine --------------------------------------
    void setAnimation(engine::GameObject* obj, const std::string& anim_str);
    [[nodiscard]] bool checkIsPlayAnimation(engine::GameObject* obj,
                                            const std::string& anim_str) const;
    void setAnimationSpeed(engine::GameObject* obj, const std::string& anim_str, float anim_speed);
    void crossFade(engine::GameObject* obj, const std::string& str);

    // ---- pure helpers
    // ------------------------------------------------------------------------------- Circles
    // overlap: the centres are closer than the sum of the radii.
    [[nodiscard]] static bool hitCheck(float ax, float ay, float ar, float bx, float by, float br);
    // Money text: up to 999 as is, then "1.50K", "2.25M"; empty beyond 999,999,999.
    [[nodiscard]] static std::string num2Str(long long num);

    // ---- device
    // -----------------------------------------------------------------------------------
    [[nodiscard]] bool checkNetwork() const;
    [[nodiscard]] int checkLang() const;  // 1 Japanese, else 0
    [[nodiscard]] bool isIPad() const;
    [[nodiscard]] int getiOSMajorVersion() const;  // -1 when the OS is not of that form
    [[nodiscard]] int getiOSMinorVersion() const;

    // ---- store review and vibration -------------------------------------------------------------
    void reviewFromAOS();
    void reviewFromiOS() {}   // nothing to do on this platform
    void playVib(int param);  // 1: one 50 ms pulse; anything else: nothing

    static constexpr int kVibrationMilliseconds = 50;
    static constexpr float kCrossFadeSeconds = 0.3f;

  private:
    void sendEvent(const std::string& event_name, const services::AnalyticsParams& params,
                   const std::string& logLine);
    [[nodiscard]] static int iosVersionPart(std::size_t index);
    engine::Coroutine reviewSequence();
};

}  // namespace game
