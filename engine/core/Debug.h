#pragma once
// The engine log. Game lines carry their own fixed prefixes ("###", "#KVL", ...);
// the log only adds the level. Sinks are set by the program or a test.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view text) { write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { write(LogLevel::Error, text); }

    static int addSink(Sink sink);
    static void removeSink(int id);
    static void clearSinks();

    // Lines kept in memory for tests and the run summary; off by default.
    static void setCapture(bool on);
    [[nodiscard]] static const std::vector<std::string>& captured();
    static void clearCaptured();
    [[nodiscard]] static bool capturedContains(std::string_view needle);

  private:
    static void write(LogLevel level, std::string_view text);
};

}  // namespace engine
