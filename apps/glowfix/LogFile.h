#pragma once
// The engine log on disk (log.txt in the data directory), and as trace lines.
#include <cstdio>
#include <string>

namespace glowfix {

class LogFile {
  public:
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    std::string open(const std::string& path);
    void close();

  private:
    std::FILE* file_ = nullptr;
    int sink_ = 0;
};

}  // namespace glowfix
