#pragma once
// Saved counters (starts, completions, adverts watched) count up and stop at the
// largest int: a save edited or played that far must not wrap to a negative count.
#include <limits>

namespace game {

class SavedCounter {
  public:
    [[nodiscard]] static constexpr int next(int count) {
        return count < std::numeric_limits<int>::max() ? count + 1 : count;
    }
};

}  // namespace game
