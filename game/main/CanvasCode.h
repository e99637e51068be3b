#pragma once
// On the screen canvas: tablets get a wider reference resolution so the
// portrait layout is not blown up.
#include "engine/scene/Component.h"

namespace game {

class MainCode;

class CanvasCode : public engine::Component {
  public:
    void Awake() override;
    void Start() override;

    MainCode* mainCode = nullptr;
};

}  // namespace game
