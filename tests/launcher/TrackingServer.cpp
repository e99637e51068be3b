/*
 * Serves a settable answer to tracking requests from its own thread, and records how often and
 * with what value it was asked.
 */
#include "tests/launcher/TrackingServer.h"

#include <httplib.h>

#include <chrono>

namespace launcher_test {

TrackingServer::TrackingServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get("/apps/tracking/", [this](const httplib::Request& req, httplib::Response& res) {
        ++requests_;
        lastQuery_ = req.get_param_value("nocache");
        Answer answer;
        {
            std::lock_guard lock(mutex_);
            // The handler works on a copy, so the lock is not held while the response is written.
            answer = answer_;
        }
        if (answer.hang) {
            std::unique_lock lock(mutex_);
            // The wait ends when the destructor sets stopping_, or after 20 seconds.
            released_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
        }
        res.status = answer.status;
        res.set_content(answer.body, "application/json");
    });
    server_->set_keep_alive_max_count(1);  // no idle connection holds up the stop
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TrackingServer::~TrackingServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // A hanging handler must be woken first, or stopping and joining would wait for it.
    released_.notify_all();
    server_->stop();
    thread_.join();
}

}  // namespace launcher_test
