#pragma once
// What a bake is made for: the agent's size and reach, and the voxel grid the
// walkable surface is sampled on (cellSize across, cellHeight up, tileSize
// cells per tile edge).
namespace engine {

struct NavBakeSettings {
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.35f;
    float agentMaxSlope = 40.0f;  // degrees
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    int tileSize = 64;

    bool operator==(const NavBakeSettings&) const = default;
};

}  // namespace engine
