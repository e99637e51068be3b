/*
 * Hands one job at a time to sleeping workers: run() publishes it under the mutex with a new
 * generation number, then caller and workers draw piece numbers from one atomic counter, so faster
 * threads take more. The caller returns only once busy_ has fallen to zero.
 */
#include "engine/render/raster/RasterThreads.h"

#include <algorithm>

namespace engine {

RasterThreads& RasterThreads::shared() {
    static RasterThreads pool(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8));
    return pool;
}

RasterThreads::RasterThreads(int threads) {
    startWorkers(threads);
}

RasterThreads::~RasterThreads() {
    stopWorkers();
}

void RasterThreads::setThreadCount(int threads) {
    threads = std::max(1, threads);
    if (threads == threadCount()) return;
    stopWorkers();
    startWorkers(threads);
}

void RasterThreads::startWorkers(int threads) {
    stopping_ = false;
    // Counting starts at 1 because the caller works too: 4 threads means 3 workers.
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { workerLoop(); });
}

void RasterThreads::stopWorkers() {
    {
        // Setting the flag under the mutex keeps a worker from testing it, missing the
        // notification and then sleeping on, which would hang the join.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    workers_.clear();
}

void RasterThreads::run(int count, const std::function<void(int)>& piece) {
    if (count <= 0) return;
    // Pictures are painted from scene code too: a job asked for while one runs
    // (from a piece, or from another thread) runs on its caller.
    if (workers_.empty() || count == 1 || running_.exchange(true)) {
        for (int i = 0; i < count; ++i) piece(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        piece_ = &piece;
        count_ = count;
        next_.store(0);
        // Workers are counted, not pieces: even one that finds no piece left still reads count_,
        // so the job must stay in place until it has reported.
        busy_ = static_cast<int>(workers_.size());
        ++generation_;
    }
    wake_.notify_all();
    drain();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    piece_ = nullptr;
    running_ = false;
}

void RasterThreads::runBands(int first, int end, int rowsPerBand,
                             const std::function<void(int, int)>& band) {
    if (end <= first) return;
    rowsPerBand = std::max(1, rowsPerBand);
    // Rounds up: 10 rows in bands of 4 give 13 / 4 = 3 bands, of 4, 4 and 2 rows.
    const int bands = (end - first + rowsPerBand - 1) / rowsPerBand;
    if (bands == 1) {
        band(first, end);
        return;
    }
    run(bands, [&](int i) {
        const int y0 = first + i * rowsPerBand;
        band(y0, std::min(y0 + rowsPerBand, end));
    });
}

// Takes pieces until none is left.
void RasterThreads::drain() {
    for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) (*piece_)(i);
}

void RasterThreads::workerLoop() {
    unsigned long seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        drain();
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        done_.notify_one();
    }
}

}  // namespace engine
