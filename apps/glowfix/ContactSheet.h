#pragma once
// One picture of many: screenshots shrunk into tiles on a grid, each with a
// caption under it, in rows that each start with a heading (a language, a
// run). Written as one PNG.
#include <string>
#include <vector>

#include "engine/render/raster/FrameBuffer.h"

namespace glowfix {

class ContactSheet {
  public:
    struct Tile {
        std::string file;  // a PNG
        std::string caption;
    };
    struct Row {
        std::string heading;
        std::vector<Tile> tiles;
    };

    ContactSheet(int tileWidth, int columns) : tileWidth_(tileWidth), columns_(columns) {}

    void addRow(Row row) { rows_.push_back(std::move(row)); }
    // Draws every row; pictures that cannot be read leave a grey tile.
    [[nodiscard]] engine::FrameBuffer draw() const;
    [[nodiscard]] bool write(const std::string& path) const;

    // A picture shrunk by a whole factor (the mean of each block of pixels).
    [[nodiscard]] static engine::FrameBuffer shrink(const engine::FrameBuffer& in, int factor);
    [[nodiscard]] static bool read(const std::string& file, engine::FrameBuffer& out);

  private:
    static constexpr int kCaption = 22;  // pixels under each tile
    static constexpr int kHeading = 34;
    static constexpr int kGap = 6;
    [[nodiscard]] int tileHeight() const { return tileWidth_ * 16 / 9; }
    [[nodiscard]] int rowsOf(const Row& row) const;

    int tileWidth_;
    int columns_;
    std::vector<Row> rows_;
};

}  // namespace glowfix
