#pragma once
// The reports of the ad mediation service are the engine's typed signals.
#include "engine/core/Signal.h"

namespace services {

template <typename... Args>
using AdMediationEvent = engine::Signal<Args...>;

}  // namespace services
