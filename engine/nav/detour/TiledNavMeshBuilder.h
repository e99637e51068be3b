#pragma once
// Bakes geometry into a tiled Detour navigation mesh with Recast. It keeps each
// tile it made with a digest of that tile's input, so a re-bake rebuilds only
// the tiles whose triangles changed (a floor opened, a stopper was hidden) and
// copies the others. Internal to engine/nav.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavGeometry.h"

class dtNavMesh;

namespace engine {

struct DetourNavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using DetourNavMeshPtr = std::unique_ptr<dtNavMesh, DetourNavMeshDeleter>;

class TiledNavMeshBuilder {
  public:
    // Null when nothing walkable was found.
    [[nodiscard]] DetourNavMeshPtr build(const NavGeometry& geometry,
                                         const NavBakeSettings& settings);

    [[nodiscard]] int tilesBuilt() const { return tilesBuilt_; }
    [[nodiscard]] int tilesReused() const { return tilesReused_; }

  private:
    struct Grid;
    struct CachedTile {
        std::uint64_t digest = 0;
        std::vector<unsigned char> data;  // empty: nothing walkable in the tile
    };
    using TileKey = std::pair<int, int>;

    [[nodiscard]] std::vector<int> trianglesIn(const Grid& grid, int tx, int tz) const;
    [[nodiscard]] std::vector<unsigned char> bakeTile(const Grid& grid, int tx, int tz,
                                                      const std::vector<int>& triangles) const;
    [[nodiscard]] std::uint64_t digest(const Grid& grid, const std::vector<int>& triangles) const;

    const NavGeometry* geometry_ = nullptr;
    std::vector<float> triMinX_, triMaxX_, triMinZ_, triMaxZ_;
    std::map<TileKey, CachedTile> cache_;
    int tilesBuilt_ = 0;
    int tilesReused_ = 0;
};

}  // namespace engine
