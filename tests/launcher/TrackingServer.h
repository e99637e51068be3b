#pragma once
// The tracking server on loopback. "Hang" keeps the request open until the test ends.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}  // namespace httplib

namespace launcher_test {

class TrackingServer {
  public:
    struct Answer {
        int status = 200;
        std::string body = "{}";
        bool hang = false;
    };

    TrackingServer();
    ~TrackingServer();

    void answer(Answer a) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(a);
    }
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] int requests() const { return requests_; }
    [[nodiscard]] std::string lastNocache() const { return lastQuery_; }

  private:
    std::unique_ptr<httplib::Server> server_;  // by pointer: the HTTP library stays in the .cpp
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    Answer answer_;
    std::atomic<int> requests_{0};
    std::string lastQuery_;
    int port_ = 0;
};

}  // namespace launcher_test
