#pragma once
// A small HTTP server on 127.0.0.1 for data packages: serves a folder (nothing
// outside it, no dotfiles) and texts held in memory, such as the bundled package
// built at start-up. It runs on threads of its own until stopped or destroyed.
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "apps/glowfix/ServedFolder.h"
#include "game/data/PackageFault.h"

namespace glowfix {

class GuardedHttpServer;
struct ConnectionLimits;

class PackageServer {
  public:
    PackageServer();
    explicit PackageServer(const ConnectionLimits& limits);
    PackageServer(const PackageServer&) = delete;
    PackageServer& operator=(const PackageServer&) = delete;
    ~PackageServer();

    // Before start(): serve the files under dir. False when dir is not a folder.
    bool setRoot(const std::filesystem::path& dir);
    // Before start(): answer GET path with body (taken before the folder).
    void addFile(std::string path, std::string body, std::string contentType = "application/json");
    // Before start(): build the bundled package and serve it at its path. False (and the
    // faults) when the sheets do not make a clean package.
    bool addBundledPackage(std::vector<game::PackageFault>* faults = nullptr);

    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port, or -1.
    int start(int port = 0);
    void stop();

    [[nodiscard]] bool running() const { return port_ > 0; }
    [[nodiscard]] int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by path.
    [[nodiscard]] std::string url(std::string_view path) const;

  private:
    struct File {
        std::string body;
        std::string contentType;
    };
    void answer(const std::string& path, std::string& body, std::string& contentType) const;

    std::unique_ptr<GuardedHttpServer> server_;
    ServedFolder folder_;
    std::map<std::string, File, std::less<>> files_;
    std::thread thread_;
    std::atomic<bool> listening_{false};
    int port_ = -1;
};

}  // namespace glowfix
