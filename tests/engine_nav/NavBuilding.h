#pragma once
// A small two-floor building of boxes under one NavMeshSurface:
//  - the ground floor, x -10..10, z -6..6, top at y 0;
//  - a wall across it at z 0 from x -10 to 7.5, leaving a gap at x 7.5..10;
//  - a ramp at z 3..6 rising from the ground at x 6 to the upper floor at x -2;
//  - the upper floor, x -10..-2, z -6..6, top at y 3, over the door side too;
//  - a thin stopper box across the top of the ramp (active unless hidden).
// The door is on the ground floor at z < 0, so the way up goes round the wall.
#include <glm/vec3.hpp>

#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"

namespace navtest {

struct Footprint {
    float minX, maxX, minZ, maxZ, topY;
    [[nodiscard]] bool contains(glm::vec3 p, float margin) const;
};

class NavBuilding {
  public:
    static constexpr float kUpperY = 3.0f;
    static constexpr glm::vec3 kDoor{5.0f, 0.0f, -4.0f};
    static constexpr glm::vec3 kUpperTarget{-7.0f, kUpperY, -4.0f};
    static constexpr Footprint kWall{-10.0f, 7.5f, -0.1f, 0.1f, 2.6f};
    static constexpr Footprint kStopper{-2.5f, -2.3f, 2.5f, 6.5f, kUpperY + 2.0f};

    explicit NavBuilding(bool withStopper = true);

    engine::GameObject* root = nullptr;
    engine::GameObject* stopper = nullptr;
    engine::GameObject* upperFloor = nullptr;
    engine::NavMeshSurface* surface = nullptr;

    // The surface height of the ramp at x (between its foot and its top).
    [[nodiscard]] static float rampHeightAt(float x);

  private:
    engine::GameObject* box(const char* name, glm::vec3 center, glm::vec3 size);
};

}  // namespace navtest
