#include "apps/glowfix/PackageServer.h"

#include <httplib.h>

#include <chrono>

#include "game/data/BundledPackage.h"

namespace glowfix {

namespace {
constexpr const char* kHost = "127.0.0.1";
}

PackageServer::PackageServer() : server_(std::make_unique<httplib::Server>()) {
    // One answer per connection: a kept-alive connection would hold stop() for seconds.
    server_->set_keep_alive_max_count(1);
}

PackageServer::~PackageServer() {
    stop();
}

bool PackageServer::setRoot(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    return server_->set_mount_point("/", dir.string());
}

void PackageServer::addFile(std::string path, std::string body, std::string contentType) {
    files_[std::move(path)] = File{std::move(body), std::move(contentType)};
}

bool PackageServer::addBundledPackage(std::vector<game::PackageFault>* faults) {
    game::PackageBuilder::Result built = game::BundledPackage::build();
    if (faults) *faults = built.faults;
    if (!built.ok()) return false;
    addFile(std::string(game::BundledPackage::kPath), std::move(built.text));
    return true;
}

int PackageServer::start(int port) {
    if (running()) return port_;
    // The texts in memory answer first; everything else falls to the folder (or 404).
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (req.method != "GET" && req.method != "HEAD")
            return httplib::Server::HandlerResponse::Unhandled;
        auto it = files_.find(req.path);
        if (it == files_.end()) return httplib::Server::HandlerResponse::Unhandled;
        // Sent as it is: on loopback compressing (brotli, when the client offers
        // it) costs far more than the bytes it saves, and an answer of known
        // length from a provider is never compressed.
        const std::string& body = it->second.body;
        res.set_content_provider(
            body.size(), it->second.contentType.c_str(),
            [&body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return sink.write(body.data() + offset, length);
            });
        return httplib::Server::HandlerResponse::Handled;
    });
    int bound = port == 0 ? server_->bind_to_any_port(kHost)
                          : (server_->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) return -1;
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
        while (!server_->is_running() && listening_)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server_->stop();
        thread_.join();
    }
    port_ = -1;
}

std::string PackageServer::url(std::string_view path) const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_) + std::string(path);
}

}  // namespace glowfix
