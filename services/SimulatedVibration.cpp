/*
 * Records the pulse count and latest length; the trace omits the length.
 */
#include "services/SimulatedVibration.h"

#include "engine/core/Trace.h"

namespace services {

void SimulatedVibration::Vibrate(int milliseconds) {
    ++count_;
    last_ = milliseconds;
    engine::Trace::emit("vibrate");
}

}  // namespace services
