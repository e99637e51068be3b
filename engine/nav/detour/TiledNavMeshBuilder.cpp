/*
 * Cuts the ground plane into square tiles, bakes each one separately and joins them into a single
 * Detour mesh. build() derives the shared grid, gathers the triangles near each tile and hashes
 * them together with the settings. Where the hash equals the one cached for that tile the old
 * bytes are reused; otherwise bakeTile() runs Recast on them. The helpers read geometry_ and
 * trianglesIn() also the footprint arrays, so build() has to fill these before it visits the first
 * tile.
 */
#include "engine/nav/detour/TiledNavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

void DetourNavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

namespace {

// Wraps a C-style free function as a stateless unique_ptr deleter, so each early return in
// bakeTile releases the Recast objects made so far.
template <auto Free>
struct Freer {
    template <typename T>
    void operator()(T* p) const {
        Free(p);
    }
};
template <typename T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

// Detour's default query filter passes a polygon only if it shares a flag bit with the filter, so
// a polygon left at 0 would be skipped by searches.
constexpr unsigned short kWalkableFlag = 1;
// Also the most vertices Detour accepts in a polygon.
constexpr int kVertsPerPoly = 6;
// Counted in cell heights: one for the cell Recast adds, a half for the voxel rounding.
constexpr float kDetailLift = 1.5f;

// FNV-1a over raw bytes.
void mix(std::uint64_t& h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
}

}  // namespace

// What the tiles of one build share. Tile (tx, tz) starts at the origin plus its index times
// tileWorld. The origin is the geometry's minimum corner, so geometry growing past that corner
// moves the whole grid and invalidates the cached tiles.
struct TiledNavMeshBuilder::Grid {
    NavBakeSettings settings;
    rcConfig config{};
    float originX = 0.0f, originZ = 0.0f;
    float tileWorld = 0.0f;
    int tilesX = 0, tilesZ = 0;
};

DetourNavMeshPtr TiledNavMeshBuilder::build(const NavGeometry& geometry,
                                            const NavBakeSettings& settings) {
    tilesBuilt_ = tilesReused_ = 0;
    // The sizes are divisors further down, so zero or negative ones must stop here; the cache is
    // left as it was.
    if (geometry.empty() || settings.cellSize <= 0.0f || settings.cellHeight <= 0.0f ||
        settings.tileSize < 8)
        return nullptr;
    geometry_ = &geometry;

    Grid grid;
    grid.settings = settings;
    rcConfig& c = grid.config;
    c.cs = settings.cellSize;
    c.ch = settings.cellHeight;
    c.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding errs towards a bigger, less
    // able agent. With a ch of 0.25, a height of 1.8 becomes 8 cells and a climb of 0.35 becomes
    // 1.
    c.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = kVertsPerPoly;
    c.tileSize = settings.tileSize;
    // Each tile is voxelised with a margin of its neighbours' ground, so that erosion and regions
    // at its edge take account of what lies beyond. A walkableRadius of 3 gives a border of 6, and
    // a 64-cell tile is voxelised at 76 by 76.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.height = c.tileSize + c.borderSize * 2;
    c.detailSampleDist = c.cs * 6.0f;
    c.detailSampleMaxError = c.ch;
    grid.originX = geometry.min().x;
    grid.originZ = geometry.min().z;
    grid.tileWorld = static_cast<float>(c.tileSize) * c.cs;
    // With tiles 6.4 wide, an extent of 20 needs 4 of them. The minimum of 1 keeps geometry that
    // is flat along an axis, such as a single wall.
    grid.tilesX = std::max(
        1, static_cast<int>(std::ceil((geometry.max().x - grid.originX) / grid.tileWorld)));
    grid.tilesZ = std::max(
        1, static_cast<int>(std::ceil((geometry.max().z - grid.originZ) / grid.tileWorld)));

    // Tile and polygon bits share the 22 bits a 32-bit polygon reference leaves to them.
    const auto tiles = static_cast<unsigned>(grid.tilesX * grid.tilesZ);
    // Rounds the tile count up to a power of two and takes its exponent: 12 tiles become 16, so 4
    // bits for tiles and 18 for polygons. The cap of 14 leaves at least 8 bits, or 256 polygons a
    // tile. Detour's init refuses a split that leaves fewer than 10 bits for its salt.
    const int tileBits = std::min(static_cast<int>(std::bit_width(std::bit_ceil(tiles)) - 1), 14);
    dtNavMeshParams params{};
    params.orig[0] = grid.originX;
    params.orig[1] = geometry.min().y;
    params.orig[2] = grid.originZ;
    params.tileWidth = params.tileHeight = grid.tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    DetourNavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&params))) return nullptr;

    const int count = geometry.triangleCount();
    const std::vector<float>& v = geometry.vertices();
    const std::vector<int>& t = geometry.triangles();
    // Footprints are worked out once, so trianglesIn compares four floats for each triangle
    // instead of fetching its vertices again for every tile.
    triMinX_.assign(static_cast<std::size_t>(count), 0.0f);
    triMaxX_ = triMinX_, triMinZ_ = triMinX_, triMaxZ_ = triMinX_;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        float x[3], z[3];
        for (std::size_t k = 0; k < 3; ++k) {
            x[k] = v[static_cast<std::size_t>(t[i * 3 + k]) * 3];
            z[k] = v[static_cast<std::size_t>(t[i * 3 + k]) * 3 + 2];
        }
        triMinX_[i] = std::min({x[0], x[1], x[2]});
        triMaxX_[i] = std::max({x[0], x[1], x[2]});
        triMinZ_[i] = std::min({z[0], z[1], z[2]});
        triMaxZ_[i] = std::max({z[0], z[1], z[2]});
    }

    // Collects only this build's tiles and then replaces cache_, so entries for tiles that are
    // gone do not pile up. It also makes it fine to move data out of the old entries.
    std::map<TileKey, CachedTile> next;
    bool any = false;
    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const std::vector<int> mine = trianglesIn(grid, tx, tz);
            if (mine.empty()) continue;
            CachedTile tile{digest(grid, mine), {}};
            auto old = cache_.find({tx, tz});
            if (old != cache_.end() && old->second.digest == tile.digest) {
                tile.data = std::move(old->second.data);
                ++tilesReused_;
            } else {
                tile.data = bakeTile(grid, tx, tz, mine);
                ++tilesBuilt_;
            }
            if (!tile.data.empty()) {
                // The mesh frees what it is given, so it gets its own copy.
                auto* copy = static_cast<unsigned char*>(dtAlloc(tile.data.size(), DT_ALLOC_PERM));
                std::memcpy(copy, tile.data.data(), tile.data.size());
                // The flag hands the buffer to the mesh only when addTile succeeds; after a
                // failure it still belongs to this function and is freed here.
                if (dtStatusFailed(mesh->addTile(copy, static_cast<int>(tile.data.size()),
                                                 DT_TILE_FREE_DATA, 0, nullptr)))
                    dtFree(copy);
                else
                    any = true;
            }
            // Stored even when the data is empty, so an unchanged tile that gave no polygons
            // counts as reused next time instead of being baked again.
            next[{tx, tz}] = std::move(tile);
        }
    cache_ = std::move(next);
    geometry_ = nullptr;
    // A mesh without tiles is returned as null, which NavMeshWorld::bake reports as false.
    return any ? std::move(mesh) : nullptr;
}

// The triangles whose footprint reaches into the tile or its border.
std::vector<int> TiledNavMeshBuilder::trianglesIn(const Grid& grid, int tx, int tz) const {
    // Neighbouring tiles overlap by the border, so a triangle can belong to several. With tiles of
    // 6.4 and a border of 0.6, tile 1 takes in x from 5.8 to 13.4 past the origin.
    const float border = static_cast<float>(grid.config.borderSize) * grid.config.cs;
    const float minX = grid.originX + static_cast<float>(tx) * grid.tileWorld - border;
    const float minZ = grid.originZ + static_cast<float>(tz) * grid.tileWorld - border;
    const float maxX = minX + grid.tileWorld + 2.0f * border;
    const float maxZ = minZ + grid.tileWorld + 2.0f * border;
    std::vector<int> out;
    const std::vector<int>& t = geometry_->triangles();
    for (std::size_t i = 0; i < triMinX_.size(); ++i) {
        // The comparisons are strict, so a triangle that just touches the edge is kept. Height is
        // not tested: a tile spans all storeys.
        if (triMaxX_[i] < minX || triMinX_[i] > maxX || triMaxZ_[i] < minZ || triMinZ_[i] > maxZ)
            continue;
        // Geometry order is kept, and the digest depends on it: the same triangles in another
        // order cause a rebake.
        out.insert(out.end(), {t[i * 3], t[i * 3 + 1], t[i * 3 + 2]});
    }
    return out;
}

// What the tile's data depends on: the grid, the settings and its triangles.
std::uint64_t TiledNavMeshBuilder::digest(const Grid& grid,
                                          const std::vector<int>& triangles) const {
    std::uint64_t h = 1469598103934665603ull;
    const NavBakeSettings& s = grid.settings;
    // The origin is hashed because the same tile key under another origin is a different place.
    // The key itself need not be, as the cache is looked up by it.
    const float head[] = {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope,
                          s.cellSize,    s.cellHeight,  grid.originX,    grid.originZ};
    mix(h, head, sizeof head);
    mix(h, &s.tileSize, sizeof s.tileSize);
    const std::vector<float>& v = geometry_->vertices();
    // Positions are hashed rather than indices, so a tile stays valid when changes elsewhere only
    // renumber its vertices.
    for (int index : triangles) mix(h, &v[static_cast<std::size_t>(index) * 3], sizeof(float) * 3);
    return h;
}

// Recast's pipeline for one tile: voxelise, filter, carve the agent's radius,
// split into regions, trace contours, make polygons and their height detail.
std::vector<unsigned char> TiledNavMeshBuilder::bakeTile(const Grid& grid, int tx, int tz,
                                                         const std::vector<int>& triangles) const {
    // Copied because the bounds differ for each tile. Every early exit below returns an empty
    // vector, which build() takes as a tile with nothing to add.
    rcConfig c = grid.config;
    const std::vector<float>& v = geometry_->vertices();
    // The inverted start needs at least one triangle to become a real range; build() skips tiles
    // that have none.
    float minY = INFINITY, maxY = -INFINITY;
    for (int index : triangles) {
        minY = std::min(minY, v[static_cast<std::size_t>(index) * 3 + 1]);
        maxY = std::max(maxY, v[static_cast<std::size_t>(index) * 3 + 1]);
    }
    const float border = static_cast<float>(c.borderSize) * c.cs;
    c.bmin[0] = grid.originX + static_cast<float>(tx) * grid.tileWorld - border;
    c.bmin[1] = minY;
    c.bmin[2] = grid.originZ + static_cast<float>(tz) * grid.tileWorld - border;
    c.bmax[0] = c.bmin[0] + grid.tileWorld + 2.0f * border;
    c.bmax[1] = maxY + grid.settings.agentHeight;
    c.bmax[2] = c.bmin[2] + grid.tileWorld + 2.0f * border;

    rcContext ctx(false);
    const int nv = static_cast<int>(v.size() / 3);
    const int nt = static_cast<int>(triangles.size() / 3);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
        return {};
    // Zero is Recast's unwalkable area, and marking changes only triangles that face up within the
    // slope limit. Steep and downward ones stay at zero but are still rasterised, so they block
    // the way.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, v.data(), nv, triangles.data(), nt,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, v.data(), nv, triangles.data(), areas.data(), nt, *solid,
                              c.walkableClimb))
        return {};
    // This filter makes low steps walkable and the next two take walkability away at ledges and
    // under low ceilings. Run last, it could bring back spans they had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf))
        return {};
    solid.reset();
    // Erosion comes first so that regions hold only places where the agent's centre fits;
    // rcBuildRegions then needs the distance field.
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea))
        return {};

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *contours) ||
        contours->nconts == 0)
        return {};
    // Vertex indices are 16 bits wide with 0xffff reserved as the null index, hence the vertex
    // limit.
    Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *polys) ||
        polys->npolys == 0 || polys->nverts >= 0xffff)
        return {};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *chf, c.detailSampleDist,
                                          c.detailSampleMaxError, *detail))
        return {};
    // Voxel tops lie up to a cell above the surface they stand for (and Recast
    // lifts the height detail one more cell): half a cell down centres the error,
    // so an agent's baseOffset is measured from the floor itself.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= c.ch * kDetailLift;
    for (int i = 0; i < polys->npolys; ++i) {
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->areas[i] = 0;
        polys->flags[i] = kWalkableFlag;
    }

    dtNavMeshCreateParams p{};
    p.verts = polys->verts;
    p.vertCount = polys->nverts;
    p.polys = polys->polys;
    p.polyAreas = polys->areas;
    p.polyFlags = polys->flags;
    p.polyCount = polys->npolys;
    p.nvp = polys->nvp;
    p.detailMeshes = detail->meshes;
    p.detailVerts = detail->verts;
    p.detailVertsCount = detail->nverts;
    p.detailTris = detail->tris;
    p.detailTriCount = detail->ntris;
    // Detour takes these three in world units, whereas rcConfig holds them in cells.
    p.walkableHeight = grid.settings.agentHeight;
    p.walkableRadius = grid.settings.agentRadius;
    p.walkableClimb = grid.settings.agentMaxClimb;
    // Detour's tile grid has two axes, so the z index goes into tileY. Both must match the grid
    // given to the mesh's init, since lookups turn a position into these indices.
    p.tileX = tx;
    p.tileY = tz;
    rcVcopy(p.bmin, polys->bmin);
    rcVcopy(p.bmax, polys->bmax);
    // Polygon vertices are stored as cell counts above bmin, so lowering it shifts them all by
    // half a cell. The detail vertices hold absolute heights and were shifted separately.
    p.bmin[1] -= c.ch * 0.5f;
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return {};
    // Copied into a vector for the cache, because the buffer comes from Detour's allocator and has
    // to go back through dtFree.
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

}  // namespace engine
