#pragma once
// A consent-management prompt: run at start, and again on a player's request.
#include "engine/core/Task.h"

namespace KV::CMP {

class ICmp {
  public:
    virtual ~ICmp() = default;
    virtual engine::Task<void> ShowCmp() = 0;
    virtual engine::Task<void> ShowForExistingUser() = 0;
};

}  // namespace KV::CMP
