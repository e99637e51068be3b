#pragma once
// Writes the trace as JSON Lines, flushed line by line so a stopped run still
// leaves a readable file.
#include <cstdio>
#include <string>

namespace glowfix {

class TraceFile {
  public:
    TraceFile() = default;
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;
    ~TraceFile();

    // Returns an error text, empty on success.
    std::string open(const std::string& path);
    void close();

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace glowfix
