#pragma once
// The nose-height play: the pliers sit where the probe's ray meets the nose;
// while the finger is down they close and the nose height follows the
// finger's vertical drag, continuing from the height the last drag left.
// Success when the height lies in the day's band.
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
}

namespace game {

class PliersRayCode;

class Play3_NoseHeightCode : public PlayCode {
  public:
    static constexpr int KIND = 3;
    static constexpr int STRAIN_FACE = 1;

    struct Band {
        int lower = 0;
        int upper = 0;
        [[nodiscard]] bool contains(float height) const;
    };
    // The success band of a day-table data value.
    [[nodiscard]] static Band bandFor(int data);
    // The close (closing true) or open clip of pliers skin `index`.
    [[nodiscard]] static const char* clipName(int index, bool closing);

    // The pliers follow the probe every frame, before the shared steps.
    void LateUpdate() override;

    PliersRayCode* pliersRayCode = nullptr;
    engine::ObjectHandle objectPliers;
    float param = 0.0f;
    float param_sabun = 0.0f;
    bool grab = false;

  protected:
    [[nodiscard]] int playKind() const override { return KIND; }
    [[nodiscard]] engine::GameObject* toolObject() const override { return objectPliers; }
    [[nodiscard]] std::string toolSkinPath(int index) const override;
    [[nodiscard]] glm::vec2 handleRestOffset() const override { return {0.0f, 0.0f}; }
    [[nodiscard]] bool judgeSuccess() override;

    void resetPlayFields() override;
    void setupTouch() override;
    void setupTutorial(bool /*tutorial_day*/) override {}
    void everyFrameBeforeOk() override;
    void onFirstTouch() override {}
    void touchHeld() override;
    void touchReleased() override;

  private:
    void followProbe();
    void playPliers(bool closing);
};

}  // namespace game
