#pragma once
// The package server's connection threads: one per open connection, made when
// needed up to a cap, so a crowd of slow or idle clients never makes a real
// request wait for a free thread (each client is bounded by its request time).
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace glowfix {

class ConnectionWorkers : public httplib::TaskQueue {
  public:
    explicit ConnectionWorkers(std::size_t maxThreads) : maxThreads_(maxThreads) {}
    ConnectionWorkers(const ConnectionWorkers&) = delete;
    ConnectionWorkers& operator=(const ConnectionWorkers&) = delete;
    ~ConnectionWorkers() override;

    void enqueue(std::function<void()> fn) override;
    void shutdown() override;

  private:
    void work();

    const std::size_t maxThreads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace glowfix
