#pragma once
// The run's event trace: JSON Lines, one object per event with "frame", "time"
// and "kind". Any layer may emit; only the program opens a file for it.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class Trace {
  public:
    using Sink = std::function<void(const nlohmann::json&)>;

    // The primary sink (the trace file); listeners see the same lines.
    static void setSink(Sink sink);
    static void clearSink();
    static int addListener(Sink listener);
    static void removeListener(int id);
    [[nodiscard]] static bool enabled();
    // Adds "frame", "time" and "kind" to fields and hands the line to the sink.
    static void emit(std::string_view kind, nlohmann::json fields);
    // An event of no fields; with nobody listening it costs no allocation.
    static void emit(std::string_view kind);
};

}  // namespace engine
