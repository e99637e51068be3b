/*
 * Replaces the program's global operator new and delete so that allocations can be counted between
 * start and stop. The replaced forms of new call count before taking memory, and count adds to
 * g_count only while g_counting is set. Both are process-wide atomics, so allocations made on
 * other threads meanwhile are counted too.
 */
#include "tests/game_frames/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace frames_test {
namespace {

std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_count{0};

void* allocate(std::size_t size) {
    AllocationCounter::count();
    // A zero size asks for one byte, because malloc(0) may return null and that would be taken for
    // running out of memory.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    AllocationCounter::count();
    const auto a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc may require: 20
    // bytes at alignment 16 become 35 / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void AllocationCounter::start() {
    // Zeroed before the flag goes up, so that nothing counted after the switch is wiped.
    g_count = 0;
    g_counting = true;
}

std::size_t AllocationCounter::stop() {
    g_counting = false;
    return g_count;
}

void AllocationCounter::count() {
    if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace frames_test

// Every allocating form goes through the counter; the matching deletes free.
void* operator new(std::size_t size) {
    return frames_test::allocate(size);
}
void* operator new[](std::size_t size) {
    return frames_test::allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return frames_test::allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return frames_test::allocateAligned(size, align);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // These nothrow forms hand a null from malloc straight back instead of throwing.
    frames_test::AllocationCounter::count();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    frames_test::AllocationCounter::count();
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
