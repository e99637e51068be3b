#pragma once
// For builds without a consent-management prompt: nothing to show.
#include "launcher/Basic/CmpInterface/ICmp.h"

namespace KV::CMP {

class EmptyCmp : public ICmp {
  public:
    engine::Task<void> ShowCmp() override { return engine::CompletedTask(); }
    engine::Task<void> ShowForExistingUser() override { return engine::CompletedTask(); }
};

}  // namespace KV::CMP
