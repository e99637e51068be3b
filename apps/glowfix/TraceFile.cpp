/*
 * Sends each trace line as one line of JSON text to a file, through a sink in engine::Trace that
 * holds the raw FILE pointer.
 */
#include "apps/glowfix/TraceFile.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Trace.h"

namespace glowfix {

TraceFile::~TraceFile() {
    close();
}

std::string TraceFile::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return "cannot write trace file '" + path + "': " + std::strerror(errno);
    std::FILE* f = file_;
    engine::Trace::setSink([f](const nlohmann::json& line) {
        std::string text = line.dump();
        text += '\n';
        std::fwrite(text.data(), 1, text.size(), f);
        std::fflush(f);
    });
    return {};
}

void TraceFile::close() {
    if (!file_) return;
    // The sink writes through the same pointer, so it has to go before the file is closed.
    engine::Trace::clearSink();
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace glowfix
