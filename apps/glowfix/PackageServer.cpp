#include "apps/glowfix/PackageServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include "apps/glowfix/GuardedHttpServer.h"
#include "game/data/BundledPackage.h"

namespace glowfix {

namespace {
constexpr const char* kHost = "127.0.0.1";

std::string contentTypeOf(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".txt" || ext == ".csv") return "text/plain";
    return "application/octet-stream";
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!(in && text << in.rdbuf())) return std::nullopt;
    return text.str();
}
}  // namespace

PackageServer::PackageServer() : PackageServer(ConnectionLimits{}) {}

// One answer per connection, so a kept-alive client never holds stop() for seconds.
PackageServer::PackageServer(const ConnectionLimits& limits)
    : server_(std::make_unique<GuardedHttpServer>(limits)) {}

// The worker uses this object's members, and destroying a thread that is still joinable would
// terminate the program.
PackageServer::~PackageServer() {
    stop();
}

bool PackageServer::setRoot(const std::filesystem::path& dir) {
    return folder_.setRoot(dir);
}

void PackageServer::addFile(std::string path, std::string body, std::string contentType) {
    // Adding the same path again replaces the earlier text.
    files_[std::move(path)] = File{std::move(body), std::move(contentType)};
}

bool PackageServer::addBundledPackage(std::vector<game::PackageFault>* faults) {
    game::PackageBuilder::Result built = game::BundledPackage::build();
    // Copied before the success check, so the caller learns the faults even when nothing is
    // served.
    if (faults) *faults = built.faults;
    if (!built.ok()) return false;
    addFile(std::string(game::BundledPackage::kPath), std::move(built.text));
    return true;
}

int PackageServer::start(int port) {
    if (running()) return port_;
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        // Texts in memory go as they are: on loopback compressing (brotli, when
        // the client offers it) costs far more than the bytes it saves, and an
        // answer of known length from a provider is never compressed.
        if (auto it = files_.find(req.path); it != files_.end()) {
            const std::string& body = it->second.body;
            res.set_content_provider(
                body.size(), it->second.contentType.c_str(),
                [&body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    return sink.write(body.data() + offset, length);
                });
            return;
        }
        std::string body, contentType;
        answer(req.path, body, contentType);
        if (contentType.empty())
            res.status = 404;
        else
            res.set_content(std::move(body), contentType.c_str());
    });
    int bound = port == 0 ? server_->bind_to_any_port(kHost)
                          : (server_->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) return -1;
    server_->widenBacklog();
    port_ = bound;
    listening_ = true;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listening_ = false;
    });
    // stop() only reaches a server that has begun listening; wait for that here.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void PackageServer::stop() {
    if (thread_.joinable()) {
        // Waits out the gap between thread start and listening. If listening fails, the worker
        // clears the flag and the loop ends instead of hanging.
        while (!server_->is_running() && listening_)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server_->stop();
        thread_.join();
    }
    port_ = -1;
}

// The texts in memory answer first, then the folder; an empty type means 404.
void PackageServer::answer(const std::string& path, std::string& body,
                           std::string& contentType) const {
    if (auto it = files_.find(path); it != files_.end()) {
        body = it->second.body;
        contentType = it->second.contentType;
        return;
    }
    if (std::optional<std::filesystem::path> file = folder_.find(path))
        if (std::optional<std::string> text = readFile(*file)) {
            body = std::move(*text);
            contentType = contentTypeOf(*file);
        }
}

std::string PackageServer::url(std::string_view path) const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_) + std::string(path);
}

}  // namespace glowfix
