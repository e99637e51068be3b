#pragma once
// The consent dialog's contract, so a game may bring its own template.
#include <string>

#include "engine/core/Task.h"

namespace KV::KVL {

class IDialog {
  public:
    virtual ~IDialog() = default;
    virtual void SetText(const std::string& messageText, const std::string& developerText) = 0;
    // Completes with the player's answer: true = agree.
    virtual engine::Task<bool> WaitConsent() = 0;
};

}  // namespace KV::KVL
