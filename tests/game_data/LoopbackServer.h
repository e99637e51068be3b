#pragma once
// A test server on 127.0.0.1 (free port) whose answer the test sets: a body, an
// HTTP status, a body cut off mid-transfer, or no answer at all until released.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class LoopbackServer {
  public:
    enum class Mode { Body, Status, CutOff, Hang };

    LoopbackServer();
    ~LoopbackServer();

    void serve(std::string body) { set(Mode::Body, 200, std::move(body)); }
    void fail(int status) { set(Mode::Status, status, "error page"); }
    // Promises the whole body, sends its first part and drops the connection.
    void cutOff(std::string body) { set(Mode::CutOff, 200, std::move(body)); }
    void hang() { set(Mode::Hang, 200, ""); }
    // The flag is never set back, so after a release a later hang() answers 503 at once.
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

    [[nodiscard]] std::string url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/files/glowfix/data_idle_v7.json";
    }
    [[nodiscard]] int requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    [[nodiscard]] std::string lastStamp() const {
        std::lock_guard lock(mutex_);
        return lastStamp_;
    }

  private:
    void set(Mode mode, int status, std::string body) {
        std::lock_guard lock(mutex_);
        mode_ = mode;
        status_ = status;
        body_ = std::move(body);
    }

    void answer(const httplib::Request& req, httplib::Response& res);

    std::unique_ptr<httplib::Server> server_;  // by pointer: the HTTP library stays in the .cpp
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    Mode mode_ = Mode::Status;
    int status_ = 404;
    std::string body_;
    int requests_ = 0;
    std::string lastStamp_;
};
