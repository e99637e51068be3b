/*
 * Answers requests for assets from one process-wide store, which opens the default file on the
 * first request unless another file or mode was set before. A request reads the file's copy under
 * the store's lock; failing that, it makes the asset and hands it to the recorder, if one is set.
 */
#include "assets/gen/BakedAssets.h"

#include <AssetSourceKey.h>

#include <mutex>
#include <optional>

#include "assets/gen/AssetFileReader.h"
#include "assets/gen/AssetRecorder.h"
#include "engine/core/Debug.h"
#include "engine/platform/AppPaths.h"

namespace assets {

namespace {

constexpr const char* kFileName = "glowfix-assets.bin";

struct Store {
    std::mutex lock;
    std::optional<AssetFileReader> file;  // empty: make in process
    bool opened = false;
    std::string path;
    AssetRecorder* record = nullptr;
};

Store& store() {
    static Store s;
    return s;
}

// One damaged record drops the whole file. `opened` stays true, so the file is not tried again and
// later requests make their assets.
void refuse(Store& s, const std::string& why) {
    s.file.reset();
    engine::Debug::Log("generated assets: " + s.path + " not used (" + why +
                       "); making them in process");
}

void openFile(Store& s, const std::string& path) {
    s.opened = true;
    s.path = path;
    s.file.emplace();
    if (std::string why = s.file->open(path, BakedAssets::sourceKey()); !why.empty())
        refuse(s, why);
}

// Call with the lock held.
Store& opened() {
    Store& s = store();
    if (!s.opened) openFile(s, BakedAssets::defaultPath());
    return s;
}

// The file's copy of `name`, else a new one made by `make`.
template <typename Ptr, typename Read, typename Make>
Ptr fetch(const std::string& name, Read read, const Make& make) {
    Store& s = store();
    {
        std::lock_guard guard(s.lock);
        opened();
        if (s.file && s.file->has(name)) {
            std::string why;
            if (Ptr from = read(*s.file, name, why)) return from;
            refuse(s, why);
        }
    }
    // Made outside the lock: a `make` that asks for another asset would otherwise lock the same
    // non-recursive mutex twice.
    Ptr made = make();
    std::lock_guard guard(s.lock);
    if (s.record && made) s.record->add(name, *made);
    return made;
}

}  // namespace

engine::Texture2DPtr BakedAssets::texture(const std::string& name, const MakeTexture& make) {
    return fetch<engine::Texture2DPtr>(
        name,
        [](AssetFileReader& f, const std::string& n, std::string& why) {
            return f.texture(n, why);
        },
        make);
}

engine::MeshPtr BakedAssets::mesh(const std::string& name, const MakeMesh& make) {
    return fetch<engine::MeshPtr>(
        name,
        [](AssetFileReader& f, const std::string& n, std::string& why) { return f.mesh(n, why); },
        make);
}

std::string BakedAssets::sourceKey() {
    return GLOWFIX_ASSET_SOURCE_KEY;
}

std::string BakedAssets::defaultPath() {
    const std::filesystem::path share = engine::AppPaths::installedShareDir();
    if (!share.empty()) return (share / kFileName).string();
    return GLOWFIX_ASSET_FILE;
}

void BakedAssets::useFile(const std::string& path) {
    Store& s = store();
    std::lock_guard guard(s.lock);
    openFile(s, path);
}

// Marking the store opened with no file keeps the default one from being read later. `into` is not
// owned: it must outlive the requests and must not call back into this class, as it is called
// under the lock.
void BakedAssets::makeAll(AssetRecorder* into) {
    Store& s = store();
    std::lock_guard guard(s.lock);
    s.opened = true;
    s.file.reset();
    s.record = into;
}

bool BakedAssets::loaded() {
    Store& s = store();
    std::lock_guard guard(s.lock);
    return opened().file.has_value();
}

}  // namespace assets
