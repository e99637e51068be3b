/*
 * Runs an HTTP server on its own thread and answers each GET by the mode the test last set. The
 * test thread and the handler share that state under one mutex, and each request is counted and
 * its "t" parameter kept before the mode is looked at.
 */
#include "tests/game_data/LoopbackServer.h"

#include <httplib.h>

#include <chrono>

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*",
                 [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
    server_->set_keep_alive_max_count(1);  // so stop() need not wait out a kept-alive connection
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 2000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a handler waiting in Hang would otherwise hold up the join for as long as
    // 120 seconds.
    release();
    server_->stop();
    thread_.join();
}

void LoopbackServer::answer(const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    ++requests_;
    lastStamp_ = req.has_param("t") ? req.get_param_value("t") : "";
    switch (mode_) {
        case Mode::Body:
            res.set_content(body_, "application/json");
            break;
        case Mode::Status:
            res.status = status_;
            res.set_content(body_, "text/plain");
            break;
        case Mode::CutOff: {
            std::string part = body_.substr(0, body_.size() / 2);
            // With a 10-byte body the header promises 10, the first call writes 5, and the next,
            // at offset 5, returns false, which aborts the transfer.
            res.set_content_provider(
                body_.size(), "application/json",
                [part](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0) sink.write(part.data(), part.size());
                    return offset == 0;
                });
            break;
        }
        case Mode::Hang:
            wake_.wait_for(lock, std::chrono::seconds(120), [this] { return released_; });
            res.status = 503;
            break;
    }
}
