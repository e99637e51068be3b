/*
 * Checks an event against the service's switches, then records it in turn in memory, in the JSON
 * Lines file, in the trace and on the shared sent() signal. The start-up switches are read from
 * the settings once, at construction, while analytics.reject is read as events arrive. A file that
 * cannot be written does not change the result: the event still counts as sent.
 */
#include "services/AnalyticsSimulated.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonText.h"
#include "engine/core/Trace.h"
#include "engine/platform/Settings.h"

namespace services {
namespace {

nlohmann::json paramsJson(const AnalyticsParams& params) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : params) {
        if (const int* i = std::get_if<int>(&value))
            out[name] = *i;
        else
            out[name] = std::get<std::string>(value);
    }
    return out;
}

std::string defaultPath() {
    std::string dir = engine::Settings::get("data.dir");
    return dir.empty() ? std::string{} : (std::filesystem::path(dir) / "analytics.jsonl").string();
}

}  // namespace

// initialized_ copies initializeOnStartup_, so that member must stay declared before it.
AnalyticsSimulated::AnalyticsSimulated()
    : path_(defaultPath()),
      enabled_(engine::Settings::getBool("analytics.enabled", true)),
      initializeOnStartup_(engine::Settings::getBool("analytics.initialize_on_startup", true)),
      initialized_(initializeOnStartup_) {}

void AnalyticsSimulated::setOutputPath(std::string path) {
    file_.close();
    // close() on a stream that is not open sets the fail bit, which is cleared here.
    file_.clear();
    fileFailed_ = false;
    path_ = std::move(path);
}

AnalyticsResult AnalyticsSimulated::CustomEvent(const std::string& eventName,
                                                const AnalyticsParams& params) {
    if (!initialized_) return AnalyticsResult::NotInitialized;
    if (!enabled_) return AnalyticsResult::AnalyticsDisabled;
    if (eventName.empty() || engine::Settings::getBool("analytics.reject", false))
        return AnalyticsResult::InvalidData;
    // With 256 events held, the 257th pushes out the first.
    if (events_.size() == kKept) events_.erase(events_.begin());
    events_.push_back({eventName, params});
    nlohmann::json line = {{"event", eventName}, {"params", paramsJson(params)}};
    // Texts from the game may hold bytes that are not UTF-8; they are written
    // with replacement characters rather than lost.
    std::string text = engine::JsonText::dump(line);
    append(text);
    // Parsing the dumped text back gives the trace the same replacement characters as the file.
    engine::Trace::emit("analytics", nlohmann::json::parse(text));
    sent().raise(eventName, params);
    return AnalyticsResult::Ok;
}

void AnalyticsSimulated::append(const std::string& line) {
    if (path_.empty() || fileFailed_) return;
    if (!file_.is_open()) {
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(path_).parent_path();
        // An error here is ignored because the failed open below shows it.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        file_.open(path_, std::ios::app);
    }
    file_ << line << '\n';
    // Flushing brings a write error out now, so the check below sees it.
    file_.flush();
    if (!file_) {
        // One line, then the events stay in memory only.
        engine::Debug::LogWarning("Analytics: cannot write " + path_);
        // Stops further attempts until setOutputPath() resets it.
        fileFailed_ = true;
        file_.close();
    }
}

}  // namespace services
