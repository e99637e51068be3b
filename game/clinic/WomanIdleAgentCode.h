#pragma once
// A clinic person other than the player's doctor: a customer ("CUSTOMER") or
// a hired doctor ("DOCTOR"). The clinic controller binds it to a bed and tells
// it what to do next (setAction); it walks on the navigation mesh, plays its
// body animations, counts its own delays and reports where it is through
// `status`, which the dispatcher reads every 0.1 s.
#include <array>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace game {

class MainCode;
class DataCode;
class SoundCode;
class MaxCode;
class IdleCode;
class LookAtSmoothXZCode;

class WomanIdleAgentCode : public engine::Component {
  public:
    static constexpr int STATUS_NULL = 0;
    static constexpr int STATUS_MOVE = 1000;
    static constexpr int STATUS_BED_SIDE = 2000;
    static constexpr int STATUS_BED_ON = 3000;
    static constexpr int STATUS_BED_ON_END = 4000;
    static constexpr int STATUS_BED_OUT = 5000;
    static constexpr int STATUS_BED_OUT_END = 6000;
    static constexpr int STATUS_MOVE_HOME = 7000;
    static constexpr int STATUS_MOVE_HOME_END = 8000;
    static constexpr float ARRIVE_DISTANCE = 1.1f;  // horizontal only

    void Awake() override;
    void Update() override;

    void setAgent();
    void setAgentSpeed(float speed);
    void updateAgentSpeed(float speed);
    void setIndex(int num) { index = num; }
    void setTarget(engine::GameObject* go) { targetObject = go; }
    void setLook(engine::GameObject* go) { lookObject = go; }
    void addWoman(const std::string& type);
    void setBody(int wear, int hair, int acc, int skin);
    void setOpeBody();
    void setAction(int mode);
    void invokeChangeBody();

    MainCode* mainCode = nullptr;
    DataCode* dataCode = nullptr;
    SoundCode* soundCode = nullptr;
    MaxCode* maxCode = nullptr;
    IdleCode* idleCode = nullptr;

    std::array<engine::MaterialPtr, 10> materialHairs;
    std::array<engine::MaterialPtr, 5> materialSkins;
    std::array<engine::MaterialPtr, 3> materialWears;
    std::array<engine::ObjectHandle, 5> objectHairs{};
    std::array<engine::ObjectHandle, 7> objectWears{};  // outfits 0..5, the gown at 6
    std::array<engine::ObjectHandle, 3> objectACCs{};
    engine::ObjectHandle targetObject;
    engine::NavMeshAgent* agent = nullptr;
    engine::ObjectHandle lookObject;
    int status = STATUS_NULL;
    int index = 0;
    float timer = 0.0f;
    bool ope_wait = false;
    float ope_wait_timer = 0.0f;
    std::string TYPE;
    std::string MOTION;
    float old_pos_x = 0.0f;
    float old_pos_z = 0.0f;
    int current_wear = 0;
    int current_hair = 0;
    int current_acc = 0;
    int current_skin = 0;
    int current_wear_skin = 0;
    float offset = 0.0f;

    static constexpr float CHANGE_BODY_DELAY = 0.6f;
    static constexpr float STAND_STILL = 0.0005f;  // largest step per frame that is standing

  private:
    // One hook per status step.
    void updateWalkToBed();
    void updateBedSide();
    void updateBedOn();
    void updateWaitOnBed();
    void updateTreat();
    void updateBedOut();
    void updateWalkAway();
    void updateArrived();

    void crossFade(const std::string& name);
    void crossFadeOnce(const std::string& name);
    [[nodiscard]] bool isCustomer() const { return TYPE == "CUSTOMER"; }
    [[nodiscard]] bool movedSinceLastFrame() const;
    void recordPosition();
    [[nodiscard]] bool nearTarget() const;
    [[nodiscard]] engine::GameObject* bedChild(const char* path) const;
    void showBedChild(const char* path, bool flag) const;
    [[nodiscard]] bool changesIntoGown() const;
    [[nodiscard]] float angryTime() const;
    [[nodiscard]] LookAtSmoothXZCode* look() const;
    void walkTo(engine::GameObject* go);
    void dress(engine::GameObject* go, int slot, const engine::MaterialPtr& material) const;
    engine::Coroutine lateChangeBody();
};

}  // namespace game
