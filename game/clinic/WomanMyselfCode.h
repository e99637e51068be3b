#pragma once
// The player's own doctor in the clinic: steered by a floating on-screen
// stick, it walks into the clinic's zones, treats customers while it stands
// at a bed's head, and owns the clinic camera's scripted focus moves that
// show what was just unlocked. Its collider object is named "Myself".
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Coroutine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Camera;
class CharacterController;
class Animator;
}  // namespace engine

namespace game {

class MainCode;
class DataCode;
class SoundCode;
class MaxCode;
class IdleCode;
class WomanIdleAgentCode;

class WomanMyselfCode : public engine::Component {
  public:
    // Camera focus types (0 is the return to the figure).
    static constexpr int FOCUS_RETURN = 0;
    static constexpr int FOCUS_TUTORIAL = 1000;
    static constexpr int FOCUS_FIRST_BED = 2000;
    static constexpr int FOCUS_OFFICE = 3000;
    static constexpr int FOCUS_FLOOR0_DONE = 4000;
    static constexpr float STICK_STEER_MIN = 0.1f;
    static constexpr float STICK_KNOB_RADIUS = 0.72f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void startFocus(int type, int num, float wait, glm::vec3 vec);
    void endFocus();
    void invokeCamUp();
    void invokeCamDown();
    void setOpe(bool flag, int index);
    void setArrow(bool flag);
    void updateFocus();
    void updateCameraPosition();
    void updateArrow();
    void updateOpe();

    MainCode* mainCode = nullptr;
    DataCode* dataCode = nullptr;
    SoundCode* soundCode = nullptr;
    MaxCode* maxCode = nullptr;
    IdleCode* idleCode = nullptr;  // editor-set
    glm::vec3 velocity_for_camera_position{0.0f};
    glm::vec3 vecCameraPositionTarget{0.0f};
    engine::CharacterController* playerController = nullptr;
    engine::ObjectHandle objectWoman;
    engine::ObjectHandle objectController;
    engine::ObjectHandle objectControllerIn;
    engine::ObjectHandle objectCamera;
    engine::ObjectHandle objectArrow;
    std::string MOTION;
    engine::Camera* camera = nullptr;
    bool input_touch = false;
    bool input_flag = false;
    int input_kakudo = 0;
    float input_distance = 0.0f;
    glm::vec2 input_vector{0.0f};
    glm::vec3 input_down_vector{0.0f};
    int input_down_x = 0;
    int input_down_y = 0;
    int input_now_x = 0;
    int input_now_y = 0;
    float input_world_down_x = 0.0f;
    float input_world_down_y = 0.0f;
    float input_world_now_x = 0.0f;
    float input_world_now_y = 0.0f;
    bool active = true;
    bool focus = false;
    int focus_type = 0;
    float focus_wait = 0.0f;
    int focus_step = 0;
    bool ope = false;
    int ope_index = -1;

    static constexpr float STICK_SCREEN_DIVISIONS = 16.0f;  // a sixteenth of the screen is 1
    static constexpr float STICK_Z = 5.0f;
    static constexpr float FALL_SPEED = 5.0f;
    static constexpr float MIN_ANIMATOR_SPEED = 0.5f;
    static constexpr float FOCUS_ARRIVE = 0.01f;
    static constexpr float ARROW_SHOW_DISTANCE = 4.0f;
    static constexpr float ARROW_RADIUS = 1.3f;  // how far from the figure the arrow floats

  private:
    void resetState();
    void updateSteering();
    void updateStick();
    void arriveFocus();
    void returnFocus();
    void startTreating(int index);
    void stopTreating();
    void crossFadeOnce(const std::string& name);
    void playCameraClip(const std::string& name);
    [[nodiscard]] float mySpeed() const;
    [[nodiscard]] bool validBed(int index) const;
    [[nodiscard]] engine::GameObject* bedChild(int index, const char* path) const;
    [[nodiscard]] std::vector<WomanIdleAgentCode*> customersOf(int index) const;
    [[nodiscard]] float angryTime() const;
    void lookAt(engine::GameObject* go);
    [[nodiscard]] engine::Animator* animator() const;
    [[nodiscard]] glm::vec3 worldPoint(glm::vec2 screen) const;
    engine::Coroutine lateCamUp(float wait);

    float frame_length_ = 0.0f;  // stick deflection measured this frame
};

}  // namespace game
