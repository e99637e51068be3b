#pragma once
// Folds runs of one identical log line: the first is passed on, the repeats
// are counted, and one "(last line repeated N times)" line is passed on when a
// different line comes or the log closes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

namespace glowfix {

class LogRepeatCounter {
  public:
    using Out = std::function<void(engine::LogLevel, std::string_view)>;

    explicit LogRepeatCounter(Out out) : out_(std::move(out)) {}

    void line(engine::LogLevel level, std::string_view text);
    // Says how often the last line came again, if it did.
    void flush();

    [[nodiscard]] static std::string repeatLine(long times);

  private:
    Out out_;
    engine::LogLevel lastLevel_ = engine::LogLevel::Info;
    std::string last_;
    bool any_ = false;
    long repeats_ = 0;
};

}  // namespace glowfix
