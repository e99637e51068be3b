/*
 * Recycles large pixel blocks through one mutex-guarded list. take and copyOf hand out a
 * shared_ptr whose deleter is giveBack, so a block comes back by itself when its last holder lets
 * go. It then waits in the list if it is large enough and the byte budget has room, and is freed
 * otherwise. The budget starts at 0, so nothing waits until keepUpTo raises it.
 */
#include "engine/render/PixelBlockPool.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

using Pixels = std::vector<Color32>;

struct Kept {
    std::mutex lock;
    std::vector<std::unique_ptr<Pixels>> blocks;
    std::size_t bytes = 0;
    std::size_t maxBytes = 0;
};

// Never destroyed: pictures in static caches give their blocks back at exit.
Kept& kept() {
    static Kept* k = new Kept;
    return *k;
}

std::size_t bytesOf(const Pixels& p) {
    return p.size() * sizeof(Color32);
}

void giveBack(Pixels* block) {
    // Taking ownership first means both early returns free the block; over budget, that happens
    // after the guard, declared later, has unlocked.
    std::unique_ptr<Pixels> owned(block);
    if (owned->size() < PixelBlockPool::kMinPixels) return;
    Kept& k = kept();
    std::lock_guard guard(k.lock);
    if (k.bytes + bytesOf(*owned) > k.maxBytes) return;
    k.bytes += bytesOf(*owned);
    k.blocks.push_back(std::move(owned));
}

std::unique_ptr<Pixels> takeKept(std::size_t pixels) {
    if (pixels < PixelBlockPool::kMinPixels) return nullptr;
    Kept& k = kept();
    std::lock_guard guard(k.lock);
    // Only an exact size fits; a larger block is not cut down.
    const auto it = std::find_if(k.blocks.begin(), k.blocks.end(),
                                 [pixels](const auto& b) { return b->size() == pixels; });
    if (it == k.blocks.end()) return nullptr;
    std::unique_ptr<Pixels> block = std::move(*it);
    k.blocks.erase(it);
    k.bytes -= bytesOf(*block);
    return block;
}

PixelBlockPool::Block shared(std::unique_ptr<Pixels> block) {
    return {block.release(), &giveBack};
}

}  // namespace

PixelBlockPool::Block PixelBlockPool::take(std::size_t pixels) {
    if (std::unique_ptr<Pixels> block = takeKept(pixels)) return shared(std::move(block));
    return shared(std::make_unique<Pixels>(pixels));
}

PixelBlockPool::Block PixelBlockPool::copyOf(const std::vector<Color32>& from) {
    if (std::unique_ptr<Pixels> block = takeKept(from.size())) {
        std::copy(from.begin(), from.end(), block->begin());
        return shared(std::move(block));
    }
    return shared(std::make_unique<Pixels>(from));
}

void PixelBlockPool::keepUpTo(std::size_t bytes) {
    Kept& k = kept();
    std::lock_guard guard(k.lock);
    k.maxBytes = bytes;
    // The newest blocks go first. Each kept block has at least kMinPixels pixels, so bytes above 0
    // means the list is not empty and back() is valid.
    while (k.bytes > bytes) {
        k.bytes -= bytesOf(*k.blocks.back());
        k.blocks.pop_back();
    }
}

std::size_t PixelBlockPool::keptBytes() {
    Kept& k = kept();
    std::lock_guard guard(k.lock);
    return k.bytes;
}

}  // namespace engine
