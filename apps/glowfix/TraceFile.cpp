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
    std::FILE* f = file_;
    engine::Trace::setSink([f](const nlohmann::json& line) {
        // Log lines carry outside text (package bodies, links): never throw on it.
        std::string text = engine::JsonText::dump(line);
        text += '\n';
        std::fwrite(text.data(), 1, text.size(), f);
        std::fflush(f);
    });
    return {};
}

void TraceFile::close() {
    if (!file_) return;
    engine::Trace::clearSink();
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace glowfix
