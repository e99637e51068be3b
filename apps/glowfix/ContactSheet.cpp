/*
 * Builds one picture out of many screenshot files and writes it as a PNG. draw() first adds up the
 * height of the sheet, then works down it: a tile goes through read(), shrink() and paste(), or
 * fill() when its file cannot be read, and then gets its caption. Pictures in memory have row 0 at
 * the bottom while files start at the top, so read() flips them and the layout counts downwards
 * from the top edge.
 */
#include "apps/glowfix/ContactSheet.h"

// Its own private copy of the reader: test programs compile the public one.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>

#include "engine/render/PngWriter.h"
#include "engine/ui/draw/BlitterPainter.h"
#include "engine/ui/draw/TextPainter.h"

namespace glowfix {
namespace {

constexpr engine::Color32 kBackground{34, 30, 40, 255};
constexpr engine::Color32 kMissing{90, 90, 90, 255};
const glm::vec4 kCaptionColor{0.92f, 0.92f, 0.95f, 1.0f};
const glm::vec4 kHeadingColor{1.0f, 0.82f, 0.9f, 1.0f};

// (x0, y0) is the lower left corner, as row 0 is the bottom. The loop bounds are cut to the
// picture, so a box partly outside it writes only what fits.
void fill(engine::FrameBuffer& out, int x0, int y0, int w, int h, engine::Color32 c) {
    engine::RenderSurface s = out.surface();
    for (int y = std::max(0, y0); y < std::min(out.height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(out.width(), x0 + w); ++x)
            s.color[static_cast<long>(y) * out.width() + x] = c;
}

// Copies `tile` with its top-left corner at (x0, top) of a picture whose row 0 is the bottom.
void paste(engine::FrameBuffer& out, const engine::FrameBuffer& tile, int x0, int top, int w,
           int h) {
    engine::RenderSurface s = out.surface();
    // Row 0 of this loop is the tile's top line, stored last in its buffer. A tile larger than w
    // by h loses its right and bottom edges; a smaller one leaves the background showing.
    for (int row = 0; row < std::min(h, tile.height()); ++row) {
        const int y = top - row;
        if (y < 0 || y >= out.height()) continue;
        for (int col = 0; col < std::min(w, tile.width()); ++col) {
            const int x = x0 + col;
            if (x >= 0 && x < out.width())
                s.color[static_cast<long>(y) * out.width() + x] =
                    tile.pixel(col, tile.height() - 1 - row);
        }
    }
}

}  // namespace

bool ContactSheet::read(const std::string& file, engine::FrameBuffer& out) {
    int w = 0, h = 0, n = 0;
    // The 4 makes the reader deliver four bytes a pixel whatever the file holds, which the offsets
    // below count on.
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!data) return false;
    out.resize(w, h);
    engine::RenderSurface s = out.surface();
    for (int y = 0; y < h; ++y)  // files run top to bottom
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = data + (static_cast<long>(y) * w + x) * 4;
            s.color[static_cast<long>(h - 1 - y) * w + x] = {p[0], p[1], p[2], 255};
        }
    stbi_image_free(data);
    return true;
}

engine::FrameBuffer ContactSheet::shrink(const engine::FrameBuffer& in, int factor) {
    // Keeps the divisions below from dividing by zero. Pixels that do not fill a whole block are
    // dropped: a width of 1080 at factor 7 gives 154, and the last 2 columns are left out.
    factor = std::max(1, factor);
    engine::FrameBuffer out(in.width() / factor, in.height() / factor);
    engine::RenderSurface s = out.surface();
    const int area = factor * factor;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int sum[3] = {0, 0, 0};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const engine::Color32 c = in.pixel(x * factor + i, y * factor + j);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
                }
            s.color[static_cast<long>(y) * out.width() + x] = {
                static_cast<std::uint8_t>(sum[0] / area), static_cast<std::uint8_t>(sum[1] / area),
                static_cast<std::uint8_t>(sum[2] / area), 255};
        }
    return out;
}

int ContactSheet::rowsOf(const Row& row) const {
    // Rounds up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 lines. A row without tiles still takes
    // up one.
    return std::max<int>(1, (static_cast<int>(row.tiles.size()) + columns_ - 1) / columns_);
}

engine::FrameBuffer ContactSheet::draw() const {
    // With 90-pixel tiles in 4 columns, a tile is 160 high, a cell 96 by 188, and one row of 4
    // tiles makes a sheet 390 by 228.
    const int cellW = tileWidth_ + kGap, cellH = tileHeight() + kCaption + kGap;
    int height = kGap;
    for (const Row& row : rows_) height += kHeading + rowsOf(row) * cellH;
    engine::FrameBuffer out(kGap + columns_ * cellW, height);
    out.clear(kBackground);
    engine::BlitterPainter blitter(out.surface());
    engine::TextPainter text;
    // In that example top starts at 221 and is 187 after the heading; the tiles fill rows 187 to
    // 28, the captions are centred at 16, and top ends at -1, just below the picture.
    int top = out.height() - 1 - kGap;  // the next free row from the top
    for (const Row& row : rows_) {
        text.drawLine(blitter, row.heading,
                      {static_cast<float>(out.width()) * 0.5f,
                       static_cast<float>(top) - static_cast<float>(kHeading) * 0.5f},
                      24.0f, kHeadingColor);
        top -= kHeading;
        for (std::size_t i = 0; i < row.tiles.size(); ++i) {
            const int x = kGap + static_cast<int>(i % static_cast<std::size_t>(columns_)) * cellW;
            const int y = top - static_cast<int>(i / static_cast<std::size_t>(columns_)) * cellH;
            engine::FrameBuffer picture;
            if (read(row.tiles[i].file, picture)) {
                // Rounded down, so a wide enough picture still covers the tile: 1080 over 200
                // gives 5, hence 216 pixels, of which paste() keeps 200.
                const int factor = std::max(1, picture.width() / tileWidth_);
                paste(out, shrink(picture, factor), x, y, tileWidth_, tileHeight());
            } else {
                fill(out, x, y - tileHeight() + 1, tileWidth_, tileHeight(), kMissing);
            }
            text.drawLine(
                blitter, row.tiles[i].caption,
                {static_cast<float>(x) + static_cast<float>(tileWidth_) * 0.5f,
                 static_cast<float>(y - tileHeight()) - static_cast<float>(kCaption) * 0.5f},
                std::clamp(static_cast<float>(tileWidth_) / 9.0f, 9.0f, 14.0f), kCaptionColor);
        }
        top -= rowsOf(row) * cellH;
    }
    return out;
}

bool ContactSheet::write(const std::string& path) const {
    const engine::FrameBuffer picture = draw();
    return engine::PngWriter::write(path, picture.width(), picture.height(),
                                    picture.pixels().data());
}

}  // namespace glowfix
