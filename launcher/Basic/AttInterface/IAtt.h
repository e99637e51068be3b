#pragma once
// The platform's tracking-permission prompt.
#include "engine/core/Task.h"

namespace KV::ATT {

class IAtt {
  public:
    virtual ~IAtt() = default;
    virtual engine::Task<bool> ShowAtt() = 0;
};

}  // namespace KV::ATT
