#pragma once
// Raised with the consent-management status after the prompt was shown again.
#include "launcher/Basic/CmpInterface/CmpStatus.h"
#include "launcher/Basic/Event/Event.h"

namespace KV::CMP {

using CmpServiceEvent = KV::Event<CmpStatus>;

}  // namespace KV::CMP
