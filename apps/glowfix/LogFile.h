#pragma once
// The engine log on disk (log.txt in the data directory), and as trace lines.
// Runs of one identical line are counted, not repeated, and the file is
// bounded: past kMaxBytes it becomes log.txt.1 (the older ones shift up to
// log.txt.<kKeptFiles>, the oldest is dropped) and a new log.txt begins.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "apps/glowfix/LogRepeatCounter.h"

namespace glowfix {

class LogFile {
  public:
    static constexpr long kMaxBytes = 1L << 20;
    static constexpr int kKeptFiles = 3;

    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    std::string open(const std::string& path, long maxBytes = kMaxBytes);
    void close();

  private:
    void write(engine::LogLevel level, std::string_view text);
    void rotateIfFull();
    bool reopen();

    std::string path_;
    long maxBytes_ = kMaxBytes;
    long bytes_ = 0;
    std::FILE* file_ = nullptr;
    std::unique_ptr<LogRepeatCounter> repeats_;
    int sink_ = 0;
};

}  // namespace glowfix
