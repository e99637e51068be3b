#pragma once
// A recording on disk: JSON Lines in a gzip stream. The writer flushes whole
// lines now and then, so a process killed mid-run leaves a file whose lines
// up to the last flush still read back.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace glowfix {

class RecordingFile {
  public:
    RecordingFile() = default;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    ~RecordingFile();

    // Returns an error text, empty on success.
    std::string create(const std::string& path);
    void write(const nlohmann::json& line);
    // Makes every line written so far readable even if the process dies next.
    void flush();
    void close();

    // Every whole line of the file; a cut-off tail is dropped. Sets error when
    // the file cannot be opened or a line is not JSON.
    [[nodiscard]] static std::vector<nlohmann::json> read(const std::string& path,
                                                          std::string& error);

  private:
    void* file_ = nullptr;  // gzFile
};

}  // namespace glowfix
