#pragma once
// Which life of which slot an object or component has: a slot is reused once
// its holder is destroyed, with a new generation, so an old id reads as dead.
#include <cstdint>

namespace engine {

struct LifeId {
    std::uint32_t world = 0;  // the World that issued it; 0 is never issued
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// True while the holder of the id is neither destroyed nor gone with its World. O(1).
[[nodiscard]] bool isAlive(const LifeId& id) noexcept;

}  // namespace engine
