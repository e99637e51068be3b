#pragma once
// A small fixed pool of worker threads for drawing. A job is split into
// numbered pieces (bands of rows) that touch disjoint pixels, so the picture is
// the same whichever thread draws which piece, and with one thread or many.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RasterThreads {
  public:
    // The shared pool: one thread per core, at most 8, the caller included.
    [[nodiscard]] static RasterThreads& shared();

    explicit RasterThreads(int threads);
    RasterThreads(const RasterThreads&) = delete;
    RasterThreads& operator=(const RasterThreads&) = delete;
    ~RasterThreads();

    // Runs piece(i) for every i in 0..count-1 and returns when all are done; a
    // call made while another runs (from a piece or another thread) runs on its caller.
    void run(int count, const std::function<void(int)>& piece);
    // Runs band(y0, y1) over rows first..end-1 cut into bands of `rowsPerBand`
    // rows (the last may be shorter); a single band runs on the caller.
    void runBands(int first, int end, int rowsPerBand, const std::function<void(int, int)>& band);

    // 1 runs everything on the caller.
    void setThreadCount(int threads);
    [[nodiscard]] int threadCount() const { return static_cast<int>(workers_.size()) + 1; }

  private:
    void startWorkers(int threads);
    void stopWorkers();
    void workerLoop();
    void drain();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* piece_ = nullptr;
    std::atomic<int> next_{0};
    int count_ = 0;
    int busy_ = 0;
    unsigned long generation_ = 0;
    bool stopping_ = false;
    std::atomic<bool> running_{false};
};

}  // namespace engine
