#pragma once
// The player's own doctor in the clinic: steered by a floating on-screen
// stick, it walks into the clinic's zones, treats customers while it stands
// at a bed's head, and owns the clinic camera's scripted focus moves that
// show what was just unlocked. Its collider object is named "Myself".
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Camera;
class CharacterController;
}  // namespace engine

namespace game {

class MainCode;
class DataCode;
class SoundCode;
class MaxCode;
class IdleCode;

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
    engine::GameObject* objectWoman = nullptr;
    engine::GameObject* objectController = nullptr;
    engine::GameObject* objectControllerIn = nullptr;
    engine::GameObject* objectCamera = nullptr;
    engine::GameObject* objectArrow = nullptr;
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
};

}  // namespace game
