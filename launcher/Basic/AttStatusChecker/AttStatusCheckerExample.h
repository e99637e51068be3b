#pragma once
// Example: logs on its first frame whether tracking permission was granted.
#include "engine/scene/Component.h"

namespace KV::ATT {

class AttStatusCheckerExample : public engine::Component {
  public:
    void Start() override;
};

}  // namespace KV::ATT
