/*
 * Stores a picture as a flat block of pixels, as runs of one colour, or both, and lets copies
 * share either form until one of them is written. pixels_ is the block and packed_ the slot shared
 * with copies; when pixels_ is null, the slot's runs are encoded and hold the whole picture. The
 * scans work from whichever form is there, while a write needs a block of its own, which
 * prepareWrite provides. Writers gather a dirty rectangle, and Apply turns it into a new version
 * that changedSince can be asked about.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <iterator>

#include "engine/render/PixelBlockPool.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// One counter serves all pictures, so two copies that start at the same version and then change
// apart cannot arrive at the same number.
std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Sets bits [first, first + count), a word at a time.
void setBits(std::vector<std::uint64_t>& bits, std::size_t first, std::size_t count) {
    const std::size_t end = first + count;
    while (first < end) {
        const std::size_t bit = first & 63;
        const std::size_t n = std::min<std::size_t>(64 - bit, end - first);
        // Shifting by 64 is undefined, so a full word is a case of its own. Setting bits 60 to 69
        // takes two rounds: 4 bits at the top of word 0, then 6 at the bottom of word 1.
        const std::uint64_t ones = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
        bits[first >> 6] |= ones << bit;
        first += n;
    }
}

PixelRect overlap(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Grows `bounds` by the part inside `area` of pixels [first, last] of a picture
// `width` across: the first row's end, the whole rows between, the last row's start.
void addSpan(PixelRect& bounds, std::size_t first, std::size_t last, int width, PixelRect area) {
    // With width 10, pixels 7 to 23 become columns 7-9 of row 0, all of row 1 and columns 0-3 of
    // row 2. For two adjacent rows the middle piece has height 0, which overlap turns into an
    // empty rectangle and united ignores.
    const auto w = static_cast<std::size_t>(width);
    const int top = static_cast<int>(first / w), bottom = static_cast<int>(last / w);
    const int from = static_cast<int>(first % w), to = static_cast<int>(last % w);
    if (top == bottom) {
        bounds = bounds.united(overlap({from, top, to - from + 1, 1}, area));
        return;
    }
    bounds = bounds.united(overlap({from, top, width - from, 1}, area));
    bounds = bounds.united(overlap({0, top + 1, width, bottom - top - 1}, area));
    bounds = bounds.united(overlap({0, bottom, to + 1, 1}, area));
}

}  // namespace

// Runs of one colour (once encoded), and the unpacked block while some
// picture still holds it.
struct Texture2D::PackedPixels {
    struct Run {
        std::uint32_t count;
        Color32 color;
    };
    // Empty runs cannot stand in for this flag: a picture without pixels has none even when
    // encoded.
    bool encoded = false;
    std::vector<Run> runs;
    std::weak_ptr<std::vector<Color32>> unpacked;
};

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      packed_(std::make_shared<PackedPixels>()),
      serial_(nextSerial()) {
    // A new picture costs one run and no block. Without pixels it gets no run at all, so no run
    // has count 0, which boundsWhere relies on when it subtracts 1 from a count.
    packed_->encoded = true;
    if (pixelCount() > 0) packed_->runs.push_back({static_cast<std::uint32_t>(pixelCount()), fill});
}

// The comma expression makes the other picture's slot before packed_ is copied, so both end up
// holding the same one. Pixels, version and serial carry over, and no pixel is copied here.
Texture2D::Texture2D(const Texture2D& other)
    : std::enable_shared_from_this<Texture2D>(),  // a copy is a picture of its own
      name(other.name),
      width_(other.width_),
      height_(other.height_),
      pixels_((other.shareSlot(), other.pixels_)),
      packed_(other.packed_),
      dirty_(other.dirty_),
      version_(other.version_),
      published_(other.published_),
      publishedCount_(other.publishedCount_),
      serial_(other.serial_) {}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    // Must come before packed_ is copied below, or the two pictures would share a block without a
    // common slot.
    other.shareSlot();
    name = other.name;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    packed_ = other.packed_;
    dirty_ = other.dirty_;
    version_ = other.version_;
    published_ = other.published_;
    publishedCount_ = other.publishedCount_;
    serial_ = other.serial_;
    drawCache.cutEdges.reset();  // made from the old pixels
    return *this;
}

// Without a slot the picture holds a block, since pixels_ and packed_ are not both null. The new
// slot only refers to that block weakly, and its runs stay unencoded until some holder packs.
void Texture2D::shareSlot() const {
    if (packed_) return;
    packed_ = std::make_shared<PackedPixels>();
    packed_->unpacked = pixels_;
}

std::size_t Texture2D::pixelCount() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
}

// Encodes at most once per slot: if a copy has already packed, or this picture was unpacked and
// not written since, only the block is let go. The runs must be complete before that, as they are
// then what this picture has left.
void Texture2D::pack() {
    if (!pixels_) return;
    shareSlot();
    if (!packed_->encoded) {
        std::vector<PackedPixels::Run>& runs = packed_->runs;
        // Each run's end is found by a scan of whole pixels: pictures are
        // packed often, and a megapixel one was a push test per pixel.
        const Color32* at = pixels_->data();
        const Color32* const end = at + pixels_->size();
        while (at < end) {
            const std::uint32_t colour = std::bit_cast<std::uint32_t>(*at);
            const Color32* next = at + 1;
            while (next < end && std::bit_cast<std::uint32_t>(*next) == colour) ++next;
            runs.push_back({static_cast<std::uint32_t>(next - at), *at});
            at = next;
        }
        runs.shrink_to_fit();
        packed_->encoded = true;
    }
    pixels_.reset();
}

// Opaque here means alpha other than 0, so a faint pixel counts too; the mask and bit versions
// below use the same test.
std::size_t Texture2D::countOpaque() const {
    std::size_t opaque = 0;
    if (!pixels_) {
        for (const PackedPixels::Run& run : packed_->runs)
            opaque += run.color.a != 0 ? run.count : 0;
        return opaque;
    }
    for (const Color32& c : *pixels_) opaque += c.a != 0 ? 1 : 0;
    return opaque;
}

void Texture2D::opaqueMask(std::vector<std::uint8_t>& mask) const {
    mask.resize(pixelCount());
    if (pixels_) {
        std::transform(pixels_->begin(), pixels_->end(), mask.begin(),
                       [](Color32 c) { return static_cast<std::uint8_t>(c.a != 0 ? 1 : 0); });
        return;
    }
    auto at = mask.begin();
    for (const PackedPixels::Run& run : packed_->runs)
        at = std::fill_n(at, run.count, static_cast<std::uint8_t>(run.color.a != 0 ? 1 : 0));
}

void Texture2D::opaqueBits(std::vector<std::uint64_t>& bits) const {
    // Rounds up to whole words, so 65 pixels take 2. Clearing matters because the loops below only
    // ever set bits.
    bits.assign((pixelCount() + 63) / 64, 0);
    if (pixels_) {
        const std::vector<Color32>& px = *pixels_;
        for (std::size_t i = 0; i < px.size(); ++i)
            if (px[i].a != 0) bits[i >> 6] |= std::uint64_t{1} << (i & 63);
        return;
    }
    std::size_t at = 0;
    for (const PackedPixels::Run& run : packed_->runs) {
        if (run.color.a != 0) setBits(bits, at, run.count);
        at += run.count;
    }
}

// Smallest rectangle inside area that holds the pixels match accepts, empty when there are none.
// Packed pictures are tested once per run and addSpan does the clipping; unpacked ones are
// searched row by row from both ends.
template <typename Match>
PixelRect Texture2D::boundsWhere(Match match, PixelRect area) const {
    area = area.clippedTo(width_, height_);
    PixelRect bounds;
    if (area.empty()) return bounds;
    if (!pixels_) {
        std::size_t at = 0;
        for (const PackedPixels::Run& run : packed_->runs) {
            if (match(run.color)) addSpan(bounds, at, at + run.count - 1, width_, area);
            at += run.count;
        }
        return bounds;
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto first = pixels_->begin() + static_cast<long>(y) * width_ + area.x;
        const auto last = first + area.width;
        const auto left = std::find_if(first, last, match);
        if (left == last) continue;
        const auto right =
            std::find_if(std::make_reverse_iterator(last), std::make_reverse_iterator(left), match);
        const int x0 = area.x + static_cast<int>(left - first);
        // base() points one past the match, hence the - 1. With area.x 2 and matches at offsets 1
        // and 4, x0 is 3 and x1 is 2 + 5 - 1 = 6. The search from the right cannot fail, as its
        // range still includes left.
        const int x1 = area.x + static_cast<int>(right.base() - first) - 1;
        bounds = bounds.united({x0, y, x1 - x0 + 1, 1});
    }
    return bounds;
}

PixelRect Texture2D::boundsOf(Color32 colour, PixelRect area) const {
    return boundsWhere([colour](Color32 c) { return c == colour; }, area);
}

PixelRect Texture2D::visibleBounds() const {
    return boundsWhere([](Color32 c) { return c.a != 0; }, {0, 0, width_, height_});
}

void Texture2D::copyRows(int y, int rows, Color32* out) const {
    // Rows outside the picture are dropped rather than padded, so out may receive fewer rows than
    // asked for.
    y = std::clamp(y, 0, height_);
    rows = std::clamp(rows, 0, height_ - y);
    const auto w = static_cast<std::size_t>(width_);
    const std::size_t begin = static_cast<std::size_t>(y) * w;
    const std::size_t end = begin + static_cast<std::size_t>(rows) * w;
    if (pixels_) {
        std::copy(pixels_->begin() + static_cast<long>(begin),
                  pixels_->begin() + static_cast<long>(end), out);
        return;
    }
    std::size_t at = 0;
    for (const PackedPixels::Run& run : packed_->runs) {
        const std::size_t next = at + run.count;
        if (next > begin) {
            // With width 4, rows 1 and 2 are pixels 4 to 11. Runs of 6 and 10 then give 2 pixels
            // from the first and 6 from the second.
            const std::size_t from = std::max(at, begin), to = std::min(next, end);
            out = std::fill_n(out, to - from, run.color);
        }
        if (next >= end) return;
        at = next;
    }
}

void Texture2D::unpack() const {
    // If another holder of the slot still has the block, join it instead of filling a second one.
    pixels_ = packed_->unpacked.lock();
    if (pixels_) return;
    auto block = PixelBlockPool::take(pixelCount());
    Color32* at = block->data();
    // The run counts add up to pixelCount(), so the old contents of a recycled block are fully
    // overwritten.
    for (const PackedPixels::Run& run : packed_->runs) at = std::fill_n(at, run.count, run.color);
    packed_->unpacked = block;
    pixels_ = std::move(block);
}

void Texture2D::prepareWrite() {
    // Unpacking comes first because it may return a block that other pictures hold; the use count
    // then tells whether to copy. Dropping the slot last keeps the coming write out of the copies
    // that still use it.
    if (!pixels_) unpack();
    if (pixels_.use_count() > 1) pixels_ = PixelBlockPool::copyOf(*pixels_);
    dropPacked();
}

// Pictures still packed unpack from the runs, not from the block about to change.
void Texture2D::dropPacked() {
    // After a copy was made, the slot's block is not this one and stays valid for its other
    // holders, so it is left alone.
    if (packed_ && packed_->unpacked.lock() == pixels_) packed_->unpacked.reset();
    packed_.reset();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (pixelCount() == 0) return {};
    // Reads outside the picture give the nearest edge pixel, whereas SetPixel32 ignores such
    // positions.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return GetPixels32()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
             static_cast<std::size_t>(x)] = c;
    markDirty({x, y, 1, 1});
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixelCount()) return false;
    // The old block is reused only when no one else holds it; otherwise the copies would change
    // too.
    if (!pixels_ || pixels_.use_count() > 1)
        pixels_ = PixelBlockPool::copyOf(pixels);
    else
        *pixels_ = pixels;
    dropPacked();
    markDirty({0, 0, width_, height_});
    return true;
}

// Takes over the other picture's block and slot without copying pixels, but keeps its own name,
// version and serial. Sizes must be equal; the whole picture becomes dirty.
bool Texture2D::SharePixels(const Texture2D& from) {
    if (from.width_ != width_ || from.height_ != height_) return false;
    if (sharesPixelsWith(from)) return true;  // the same pixels: nothing changes
    from.shareSlot();
    pixels_ = from.pixels_;
    packed_ = from.packed_;
    markDirty({0, 0, width_, height_});
    return true;
}

PixelRect PixelRect::united(PixelRect o) const {
    // An empty rectangle must not count, or its position would stretch the result. {2, 3, 4, 1}
    // and {5, 1, 2, 2} give {2, 1, 5, 3}.
    if (empty()) return o;
    if (o.empty()) return *this;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + width, o.x + o.width);
    const int y1 = std::max(y + height, o.y + o.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::clippedTo(int pictureWidth, int pictureHeight) const {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(pictureWidth, x + width), y1 = std::min(pictureHeight, y + height);
    // A rectangle fully outside would get a negative size, so it is held at 0. {-2, 1, 5, 4} on a
    // 10 x 3 picture becomes {0, 1, 3, 2}.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Texture2D::markDirty(PixelRect r) {
    const PixelRect inside = r.clippedTo(width_, height_);
    if (!inside.empty()) dirty_ = dirty_.united(inside);
}

void Texture2D::ReadPixels(PixelRect source, int destX, int destY) {
    // The shared pointer keeps the target alive while it is read. With no active target the
    // picture stays unchanged.
    std::shared_ptr<RenderTexture> from = RenderTexture::active();
    if (from) ReadPixels(*from, source, destX, destY);
}

void Texture2D::ReadPixels(const RenderTexture& from, PixelRect source, int destX, int destY) {
    const Texture2D& src = *from.texture();
    const std::vector<Color32>& read = src.GetPixels32();
    std::vector<Color32>& dst = pixels();
    // Clip the source to its picture, then the destination to this one.
    int sx0 = std::max(0, source.x), sy0 = std::max(0, source.y);
    int sx1 = std::min(src.width(), source.x + source.width);
    int sy1 = std::min(src.height(), source.y + source.height);
    // Cutting the source's left or bottom edge moves the destination equally: source.x -3 with
    // destX 10 starts reading at 0 and writing at 13.
    destX += sx0 - source.x;
    destY += sy0 - source.y;
    for (int sy = sy0; sy < sy1; ++sy) {
        int dy = destY + (sy - sy0);
        if (dy < 0 || dy >= height_) continue;
        for (int sx = sx0; sx < sx1; ++sx) {
            int dx = destX + (sx - sx0);
            if (dx < 0 || dx >= width_) continue;
            dst[static_cast<std::size_t>(dy) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(dx)] =
                read[static_cast<std::size_t>(sy) * static_cast<std::size_t>(src.width_) +
                     static_cast<std::size_t>(sx)];
        }
    }
    // May reach past this picture or have a negative size when nothing was copied; markDirty clips
    // both.
    markDirty({destX, destY, sx1 - sx0, sy1 - sy0});
}

PixelRect Texture2D::Apply() {
    PixelRect published = dirty_;
    if (!published.empty()) {
        const std::uint64_t next = nextVersion();
        // Each entry pairs the version before the change with its rectangle, and the ring
        // overwrites the oldest. When nothing is dirty, neither ring nor version moves.
        published_[publishedCount_++ % kKeptChanges] = {version_, published};
        version_ = next;
    }
    dirty_ = {};
    return published;
}

// Walks back from the newest change until the one made on top of `version`.
PixelRect Texture2D::changedSince(std::uint64_t version) const {
    // Covers applied changes only, not what is still in dirty_. If versions went 3, 7, 9, asking
    // about 3 joins the change made on 7 with the one made on 3.
    if (version == version_) return {};
    PixelRect changed;
    const std::uint64_t kept = std::min<std::uint64_t>(publishedCount_, kKeptChanges);
    for (std::uint64_t back = 1; back <= kept; ++back) {
        const Change& c = published_[(publishedCount_ - back) % kKeptChanges];
        changed = changed.united(c.rect);
        if (c.from == version) return changed;
    }
    // The version is unknown or its entry has been overwritten, so the whole picture counts as
    // changed.
    return {0, 0, width_, height_};
}

}  // namespace engine
