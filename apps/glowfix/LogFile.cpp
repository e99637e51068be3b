/*
 * Writes engine log lines to a size-bounded file and sends each as a trace event too. open() hooks
 * a sink into engine::Debug; from there a line passes through the LogRepeatCounter to write(),
 * which rotates the file first if it is full. close() takes the chain apart again.
 */
#include "apps/glowfix/LogFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"

namespace glowfix {

LogFile::~LogFile() {
    close();
}

std::string LogFile::open(const std::string& path, long maxBytes) {
    close();
    path_ = path;
    maxBytes_ = maxBytes;
    if (!reopen()) return "cannot write log file '" + path + "': " + std::strerror(errno);
    repeats_ = std::make_unique<LogRepeatCounter>(
        [this](engine::LogLevel level, std::string_view text) { write(level, text); });
    sink_ = engine::Debug::addSink(
        [this](engine::LogLevel level, std::string_view text) { repeats_->line(level, text); });
    return {};
}

void LogFile::close() {
    if (!file_) return;
    // The sink goes first so that no new line arrives; then flush() writes a pending repeat count
    // while the file is still open.
    engine::Debug::removeSink(sink_);
    repeats_->flush();
    repeats_.reset();
    std::fclose(file_);
    file_ = nullptr;
}

bool LogFile::reopen() {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    // The file is opened for appending, so counting starts from what it already holds.
    bytes_ = ec ? 0 : static_cast<long>(size);
    return true;
}

void LogFile::write(engine::LogLevel level, std::string_view text) {
    rotateIfFull();
    if (!file_) return;
    const char* tag = level == engine::LogLevel::Error     ? "E "
                      : level == engine::LogLevel::Warning ? "W "
                                                           : "I ";
    std::fputs(tag, file_);
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
    // Three bytes beyond the text: the two-character tag and the newline.
    bytes_ += static_cast<long>(text.size()) + 3;
    engine::Trace::emit("log", {{"text", std::string(text)}});
}

void LogFile::rotateIfFull() {
    if (bytes_ < maxBytes_) return;
    std::error_code ec;
    auto kept = [this](int n) { return path_ + "." + std::to_string(n); };
    std::filesystem::remove(kept(kKeptFiles), ec);
    // The highest number moves first so that no rename lands on a file still to be moved: .2
    // becomes .3, then .1 becomes .2, which frees .1 for the live file.
    for (int n = kKeptFiles - 1; n >= 1; --n) std::filesystem::rename(kept(n), kept(n + 1), ec);
    std::fclose(file_);
    file_ = nullptr;
    std::filesystem::rename(path_, kept(1), ec);
    reopen();
}

}  // namespace glowfix
