/*
 * Builds one JSON object per event and hands it first to the single sink, then to the listeners in
 * the order they were added. Sink and listeners are process-wide state, and an event is dropped
 * early when neither exists.
 */
#include "engine/core/Trace.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace engine {
namespace {
// Built on first use, so a call during another file's static initialisation still finds a
// constructed object.
Trace::Sink& sink() {
    static Trace::Sink s;
    return s;
}
std::vector<std::pair<int, Trace::Sink>>& listeners() {
    static std::vector<std::pair<int, Trace::Sink>> l;
    return l;
}
int nextListenerId = 1;
}  // namespace

void Trace::setSink(Sink s) {
    sink() = std::move(s);
}
void Trace::clearSink() {
    sink() = nullptr;
}
bool Trace::enabled() {
    return static_cast<bool>(sink()) || !listeners().empty();
}

int Trace::addListener(Sink listener) {
    listeners().emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

void Trace::removeListener(int id) {
    auto& l = listeners();
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& e) { return e.first == id; }),
            l.end());
}

void Trace::emit(std::string_view kind) {
    if (enabled()) emit(kind, nlohmann::json::object());
}

void Trace::emit(std::string_view kind, nlohmann::json fields) {
    if (!enabled()) return;
    nlohmann::json line = nlohmann::json::object();
    line["frame"] = Time::frameCount;
    // Rounded so the same run prints the same text everywhere.
    line["time"] =
        static_cast<double>(static_cast<long long>(Time::timeAsDouble * 1000.0 + 0.5)) / 1000.0;
    line["kind"] = std::string(kind);
    // Copied after the three standard keys, so a field named "frame", "time" or "kind" replaces
    // the standard value.
    if (fields.is_object()) {
        for (auto& [k, v] : fields.items()) line[k] = v;
    }
    if (sink()) sink()(line);
    // Iterates over a copy so a listener may add or remove listeners meanwhile; one removed midway
    // still gets this line.
    auto current = listeners();
    for (auto& [id, l] : current) l(line);
}

}  // namespace engine
