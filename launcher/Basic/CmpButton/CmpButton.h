#pragma once
// Settings-screen button that reopens the consent-management flow. Only
// players under the consent framework (a consent string is stored) see it.
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace KV::CMP {

class CmpButton : public engine::Component {
  public:
    // Editor-set.
    engine::GameObject* _contentsObject = nullptr;
    engine::Button* _btn = nullptr;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void OnCheckDisplay();
    void OnClick();
};

}  // namespace KV::CMP
