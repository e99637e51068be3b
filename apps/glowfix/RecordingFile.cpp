/*
 * Writes JSON values as lines of a gzip stream and reads them back. A null file_ means closed:
 * write, flush and close then do nothing, so a writer calls create first, and the destructor may
 * follow an explicit close. read is separate from that state and opens the path itself.
 */
#include "apps/glowfix/RecordingFile.h"

#include <zlib.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

namespace glowfix {

RecordingFile::~RecordingFile() {
    close();
}

std::string RecordingFile::create(const std::string& path) {
    close();
    gzFile file = gzopen(path.c_str(), "wb6");
    if (!file) return "cannot write recording '" + path + "': " + std::strerror(errno);
    file_ = file;
    return {};
}

void RecordingFile::write(const nlohmann::json& line) {
    if (!file_) return;
    std::string text = line.dump();
    text += '\n';
    gzwrite(static_cast<gzFile>(file_), text.data(), static_cast<unsigned>(text.size()));
}

void RecordingFile::flush() {
    // A sync flush pushes out the pending data without ending the stream, so later lines continue
    // it. Flushing often costs compression.
    if (file_) gzflush(static_cast<gzFile>(file_), Z_SYNC_FLUSH);
}

void RecordingFile::close() {
    if (!file_) return;
    gzclose(static_cast<gzFile>(file_));
    file_ = nullptr;
}

std::vector<nlohmann::json> RecordingFile::read(const std::string& path, std::string& error) {
    std::vector<nlohmann::json> lines;
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot read recording '" + path + "': " + std::strerror(errno);
        return lines;
    }
    // A stream cut short reads up to its last flushed block, then reports an error.
    std::string text;
    char buffer[1 << 16];
    int n = 0;
    // Both the end of the file (0) and a read error (-1) end the loop, and the text gathered so
    // far is kept.
    while ((n = gzread(file, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    gzclose(file);
    std::size_t start = 0;
    // Text after the last newline is never parsed, which is how half a line gets dropped.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        auto line = nlohmann::json::parse(text.begin() + static_cast<long>(start),
                                          text.begin() + static_cast<long>(end), nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            error = "recording '" + path + "': line " + std::to_string(lines.size() + 1) +
                    " is not a JSON object";
            return {};
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace glowfix
