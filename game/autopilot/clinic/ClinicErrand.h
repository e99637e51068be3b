#pragma once
// One thing the clinic autopilot walks to do: where it is and what it is for.
#include <glm/vec3.hpp>

namespace game {

struct ClinicErrand {
    enum class Kind { None, CollectFee, Treat, BuyBed, BuyFloor, Bonus, Office };
    Kind kind = Kind::None;
    int index = -1;
    glm::vec3 where{0.0f};

    [[nodiscard]] bool operator==(const ClinicErrand& o) const {
        return kind == o.kind && index == o.index;
    }
};

}  // namespace game
