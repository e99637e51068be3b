#include "apps/glowfix/TraceFile.h"

#include <cerrno>
#include <cstring>

#include "engine/core/JsonText.h"
#include "engine/core/Trace.h"

namespace glowfix {

TraceFile::~TraceFile() {
    close();
}

std::string TraceFile::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return "cannot write trace file '" + path + "': " + std::strerror(errno);
    path_ = path;
    error_.clear();
    engine::Trace::setSink([this](const nlohmann::json& line) { write(line); });
    return {};
}

// A full disk or a device that takes nothing shows only when a line is written:
// the first failure is kept for the program to report, and writing stops there.
void TraceFile::write(const nlohmann::json& line) {
    if (!file_ || !error_.empty()) return;
    // Log lines carry outside text (package bodies, links): never throw on it.
    std::string text = engine::JsonText::dump(line);
    text += '\n';
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0)
        error_ = "cannot write trace file '" + path_ + "': " + std::strerror(errno ? errno : EIO);
}

void TraceFile::close() {
    if (!file_) return;
    engine::Trace::clearSink();
    if (std::fclose(file_) != 0 && error_.empty())
        error_ = "cannot write trace file '" + path_ + "': " + std::strerror(errno);
    file_ = nullptr;
}

}  // namespace glowfix
