/*
 * Plays a fetch as a timed queue: FetchConfigs notes a due time, poll completes what has fallen
 * due, and complete picks the values and then calls the handlers. Values come from the remote
 * file, else from the cache, else they are empty. A success refreshes the cache in memory and on
 * disk, and the constructor loads the disk copy for the next start.
 */
#include "services/RemoteConfigSimulated.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/JsonText.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"

namespace services {
namespace {

// 1,048,576 bytes, applied to the remote file and the cache file alike, since both go through
// readObject.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

double now() {
    return static_cast<double>(engine::Time::unscaledTime);
}

// An object read from a file, or nothing for a missing, oversized or non-JSON file.
std::optional<nlohmann::json> readObject(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string why;
    std::optional<std::string> text = engine::JsonText::readFile(path, kMaxFileBytes, why);
    if (!text) return std::nullopt;
    engine::JsonText::Result read = engine::JsonText::parseObject(*text, kMaxFileBytes);
    if (!read.ok()) return std::nullopt;
    return std::move(read.doc);
}

// With neither a cache file setting nor a data directory the path is empty, and the cache then
// lives in memory only.
std::string defaultCacheFile() {
    if (engine::Settings::has("remote_config.cache_file"))
        return engine::Settings::get("remote_config.cache_file");
    std::string dir = engine::Settings::get("data.dir");
    if (dir.empty()) return {};
    return (std::filesystem::path(dir) / "remote_config_cache.json").string();
}

}  // namespace

// Fills cache_ but not config_, so appConfig() stays empty until the first fetch completes.
RemoteConfigSimulated::RemoteConfigSimulated() : cacheFile_(defaultCacheFile()) {
    loadCache();
}

int RemoteConfigSimulated::addFetchCompleted(FetchCompletedHandler handler) {
    handlers_[nextHandlerId_] = std::move(handler);
    return nextHandlerId_++;
}

void RemoteConfigSimulated::removeFetchCompleted(int id) {
    handlers_.erase(id);
}

void RemoteConfigSimulated::FetchConfigs(const nlohmann::json& userAttributes,
                                         const nlohmann::json& appAttributes) {
    ++fetchCount_;
    userAttributes_ = userAttributes;
    appAttributes_ = appAttributes;
    // A negative delay counts as zero. A fetch at 12.0 with 0.5 is due at 12.5; even with zero,
    // handlers wait for poll and never run inside this call.
    double delay = std::max(0.0f, engine::Settings::getFloat("remote_config.delay", 0.5f));
    due_.push_back(now() + delay);
    engine::FrameHook::ensureInstalled();
}

void RemoteConfigSimulated::poll() {
    // Every fetch that is due, in request order.
    while (!due_.empty() && due_.front() <= now()) {
        // Removed before complete runs, because a handler may call FetchConfigs and change due_.
        // Only the front is tested, so a later fetch with a shorter delay waits its turn.
        due_.erase(due_.begin());
        complete();
    }
}

// The switches and the file are read when the fetch completes, not when it was requested, so a
// change during the delay counts.
std::optional<nlohmann::json> RemoteConfigSimulated::readRemote() const {
    if (engine::Settings::getBool("remote_config.fail", false) ||
        engine::Settings::getBool("net.offline", false))
        return std::nullopt;
    return readObject(engine::Settings::get("remote_config.file"));
}

void RemoteConfigSimulated::complete() {
    ConfigResponse response;
    if (std::optional<nlohmann::json> remote = readRemote()) {
        response = {ConfigOrigin::Remote, ConfigRequestStatus::Success};
        config_ = RuntimeConfig(*remote);
        storeCache(*remote);
    } else if (cache_) {
        // Cached values still carry the status Failed; a handler has to look at the origin to tell
        // them from no values.
        response = {ConfigOrigin::Cached, ConfigRequestStatus::Failed};
        config_ = RuntimeConfig(*cache_);
    } else {
        response = {ConfigOrigin::Default, ConfigRequestStatus::Failed};
        config_ = RuntimeConfig();
    }
    // A copy: a handler may subscribe or unsubscribe while it runs.
    std::map<int, FetchCompletedHandler> handlers = handlers_;
    // Checking the live map skips a handler that an earlier one has just removed; one added during
    // the round waits for the next fetch. config_ is already set, so handlers can read
    // appConfig().
    for (auto& [id, handler] : handlers)
        if (handlers_.count(id)) handler(response);
}

void RemoteConfigSimulated::storeCache(const nlohmann::json& values) {
    // Memory is updated first, so trouble with the disk costs only the next start its cached
    // values.
    cache_ = values;
    if (cacheFile_.empty()) return;
    std::error_code ec;
    std::filesystem::path target(cacheFile_);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // Written beside and renamed, so a crash never leaves half a cache.
    std::string temp = cacheFile_ + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << engine::JsonText::dump(values);
        if (!out) {
            engine::Debug::LogWarning("RemoteConfig: cannot write the cache " + cacheFile_);
            return;
        }
    }
    std::filesystem::rename(temp, target, ec);
}

void RemoteConfigSimulated::loadCache() {
    cache_ = readObject(cacheFile_);
}

}  // namespace services
