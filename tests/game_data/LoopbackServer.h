/*
 * Runs an HTTP server on a thread of its own, so that download tests can meet good answers, error
 * statuses, broken transfers and silence on one machine. The test thread stores the next answer
 * through set(), and answer() reads it for each GET, counting the request and keeping its stamp;
 * one mutex guards all of that shared state. An answer stays in force until it is replaced, and
 * before the first one is set the server gives 404.
 */
#pragma once
// A test server on 127.0.0.1 (free port) whose answer the test sets: a body, an
// HTTP status, a body cut off mid-transfer, or no answer at all until released.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
  public:
    enum class Mode { Body, Status, CutOff, Hang };

    LoopbackServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            answer(req, res);
        });
        server_.set_keep_alive_max_count(1);  // so stop() need not wait out a kept-alive connection
        // Binding comes before the thread starts, so url() knows the port once the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits about two seconds at most for the listener to run, so that the first request does
        // not come too early.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Must come first: a handler still hanging would hold up the shutdown and the join.
        release();
        server_.stop();
        thread_.join();
    }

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

    void answer(const httplib::Request& req, httplib::Response& res) {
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
                // Ten promised bytes send five; the provider's second call, at offset 5, returns
                // false and ends the transfer.
                std::string part = body_.substr(0, body_.size() / 2);
                res.set_content_provider(
                    body_.size(), "application/json",
                    [part](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        if (offset == 0) sink.write(part.data(), part.size());
                        return offset == 0;
                    });
                break;
            }
            case Mode::Hang:
                // The wait gives up the mutex, so requests() and release() still work meanwhile.
                wake_.wait_for(lock, std::chrono::seconds(120), [this] { return released_; });
                res.status = 503;
                break;
        }
    }

    httplib::Server server_;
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
