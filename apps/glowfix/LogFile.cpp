/*
 * Registers a sink with the engine's debug log that appends each message to a file and repeats it
 * as a trace event. The sink lives exactly as long as the file is open.
 */
#include "apps/glowfix/LogFile.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Trace.h"

namespace glowfix {

LogFile::~LogFile() {
    close();
}

std::string LogFile::open(const std::string& path) {
    // Reopening first drops the old sink, so messages are not written twice.
    close();
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) return "cannot write log file '" + path + "': " + std::strerror(errno);
    std::FILE* f = file_;
    sink_ = engine::Debug::addSink([f](engine::LogLevel level, std::string_view text) {
        const char* tag = level == engine::LogLevel::Error     ? "E "
                          : level == engine::LogLevel::Warning ? "W "
                                                               : "I ";
        std::fputs(tag, f);
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fwrite(text.data(), 1, text.size(), f);
        std::fputc('\n', f);
        // Flushed per line so that the last messages survive a crash.
        std::fflush(f);
        engine::Trace::emit("log", {{"text", std::string(text)}});
    });
    return {};
}

void LogFile::close() {
    if (!file_) return;
    // The sink holds the raw file pointer, so it must be gone before the file closes.
    engine::Debug::removeSink(sink_);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace glowfix
