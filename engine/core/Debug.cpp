/*
 * Hands each log line to the registered sinks and, while capture is on, stores its text without
 * the level. The shared state sits in function-local statics, built on first use, so logging works
 * even during static initialisation.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
struct SinkEntry {
    int id;
    Debug::Sink sink;
};
std::vector<SinkEntry>& sinks() {
    static std::vector<SinkEntry> s;
    return s;
}
int& nextId() {
    static int id = 1;
    return id;
}
bool& captureOn() {
    static bool on = false;
    return on;
}
std::vector<std::string>& capturedLines() {
    static std::vector<std::string> lines;
    return lines;
}
}  // namespace

int Debug::addSink(Sink sink) {
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer sink.
    int id = nextId()++;
    sinks().push_back({id, std::move(sink)});
    return id;
}

void Debug::removeSink(int id) {
    auto& s = sinks();
    s.erase(std::remove_if(s.begin(), s.end(), [id](const SinkEntry& e) { return e.id == id; }),
            s.end());
}

void Debug::clearSinks() {
    sinks().clear();
}

void Debug::setCapture(bool on) {
    // Turning capture off keeps the lines already stored.
    captureOn() = on;
}
const std::vector<std::string>& Debug::captured() {
    return capturedLines();
}
void Debug::clearCaptured() {
    capturedLines().clear();
}

bool Debug::capturedContains(std::string_view needle) {
    const auto& lines = capturedLines();
    return std::any_of(lines.begin(), lines.end(), [needle](const std::string& line) {
        return line.find(needle) != std::string::npos;
    });
}

void Debug::write(LogLevel level, std::string_view text) {
    if (captureOn()) capturedLines().emplace_back(text);
    // Copy so a sink may add or remove sinks while it runs.
    auto current = sinks();
    // A sink removed during this loop still gets the current line; one added gets its first with
    // the next write.
    for (auto& e : current) e.sink(level, text);
}

}  // namespace engine
