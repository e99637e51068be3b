/*
 * Notes each pulse in counters and traces it without its length.
 */
#include "services/VibrationSimulated.h"

#include "engine/core/Trace.h"

namespace services {

void VibrationSimulated::Vibrate(int milliseconds) {
    ++count_;
    last_ = milliseconds;
    engine::Trace::emit("vibrate");
}

}  // namespace services
