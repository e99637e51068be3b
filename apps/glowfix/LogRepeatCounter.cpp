/*
 * Compares each log line with the last one passed on and holds it back when both level and text
 * match.
 */
#include "apps/glowfix/LogRepeatCounter.h"

namespace glowfix {

void LogRepeatCounter::line(engine::LogLevel level, std::string_view text) {
    if (any_ && level == lastLevel_ && text == last_) {
        ++repeats_;
        return;
    }
    // The count must go out before lastLevel_ changes, since it is logged at the old line's level.
    flush();
    any_ = true;
    lastLevel_ = level;
    last_.assign(text);
    out_(level, text);
}

void LogRepeatCounter::flush() {
    if (repeats_ == 0) return;
    const long times = repeats_;
    repeats_ = 0;
    out_(lastLevel_, repeatLine(times));
}

std::string LogRepeatCounter::repeatLine(long times) {
    return "(last line repeated " + std::to_string(times) + (times == 1 ? " time)" : " times)");
}

}  // namespace glowfix
