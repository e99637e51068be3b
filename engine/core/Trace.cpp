#include "engine/core/Trace.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
Trace::Sink& sink() {
    static Trace::Sink s;
    return s;
}
}  // namespace

void Trace::setSink(Sink s) { sink() = std::move(s); }
void Trace::clearSink() { sink() = nullptr; }
bool Trace::enabled() { return static_cast<bool>(sink()); }

void Trace::emit(std::string_view kind, nlohmann::json fields) {
    if (!sink()) return;
    nlohmann::json line = nlohmann::json::object();
    line["frame"] = Time::frameCount;
    // Rounded so the same run prints the same text everywhere.
    line["time"] = static_cast<double>(static_cast<long long>(Time::timeAsDouble * 1000.0 + 0.5)) / 1000.0;
    line["kind"] = std::string(kind);
    if (fields.is_object()) {
        for (auto& [k, v] : fields.items()) line[k] = v;
    }
    sink()(line);
}

}  // namespace engine
