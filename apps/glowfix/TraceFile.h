#pragma once
// Writes the trace as JSON Lines, flushed line by line so a stopped run still
// leaves a readable file. A write that fails is kept as an error, not ignored.
#include <cstdio>
#include <string>

#include <nlohmann/json_fwd.hpp>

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
    // Why writing stopped, empty while every line went out.
    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    void write(const nlohmann::json& line);

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
};

}  // namespace glowfix
