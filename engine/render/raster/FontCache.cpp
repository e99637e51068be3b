/*
 * Finds the font files, opens them through SDL_ttf and turns characters into trimmed coverage
 * pictures that are kept for reuse. Loading is lazy: available, glyph and narrowAdvance each call
 * load, which does its work once until unload resets it. On a cache miss, glyph asks faceFor for a
 * face, sets its size and renders. The faces' current size and the glyph map change without a
 * lock, so one cache serves one thread at a time.
 */
#include "engine/render/raster/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

enum class Family { Display, Japanese, Mono, Sans, Cjk };

// One face to open. Rows may repeat a file name; they share its path, but each gets a font handle
// of its own.
struct FaceFile {
    Family family;
    FontCache::Style style;
    const char* file;
    long index;  // face inside a collection
};

// One heavy rounded face for every Latin text, as casual games set them; M+ for Japanese.
constexpr FaceFile kFaceFiles[] = {
    {Family::Display, FontCache::Style::Regular, "Quicksand-Bold.ttf", 0},
    {Family::Display, FontCache::Style::Bold, "Quicksand-Bold.ttf", 0},
    {Family::Japanese, FontCache::Style::Regular, "Mplus1-Bold.otf", 0},
    {Family::Japanese, FontCache::Style::Bold, "Mplus1-ExtraBold.otf", 0},
    {Family::Mono, FontCache::Style::Regular, "DejaVuSansMono.ttf", 0},
    {Family::Mono, FontCache::Style::Bold, "DejaVuSansMono-Bold.ttf", 0},
    {Family::Sans, FontCache::Style::Regular, "DejaVuSans.ttf", 0},
    {Family::Sans, FontCache::Style::Bold, "DejaVuSans-Bold.ttf", 0},
    {Family::Cjk, FontCache::Style::Regular, "NotoSansCJK-Regular.ttc", 0},  // JP first
    {Family::Cjk, FontCache::Style::Bold, "NotoSansCJK-Bold.ttc", 0},
};

constexpr int kOpenSize = 32;
// 16 MiB, counting coverage bytes and the Glyph structs themselves.
constexpr std::size_t kBudgetBytes = 16u << 20;  // glyph pictures kept before starting over

}  // namespace

// Owns its font handle, which closes with it, and remembers the size the font is set to. It is
// copied nowhere: a second owner would close the handle twice.
struct FontCache::Face {
    Family family;
    Style style;
    TTF_Font* font = nullptr;
    int size = 0;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
    void setSize(int px) {
        // The size is recorded only on success, so a failed change is tried again at the next
        // call.
        if (size != px && TTF_SetFontSize(font, px) == 0) size = px;
    }
};

FontCache& FontCache::shared() {
    static FontCache cache;
    return cache;
}

// Constructor and destructor are defined here because the vector of Face pointers needs the
// complete type.
FontCache::FontCache() = default;

FontCache::~FontCache() {
    unload();
}

// Glyphs of the old fonts go as well, so pointers handed out before this call become invalid. The
// new folder is searched at the next use.
void FontCache::setFontDirectory(std::string directory) {
    unload();
    directory_ = std::move(directory);
}

void FontCache::unload() {
    glyphs_.clear();
    bytes_ = 0;
    faces_.clear();
    loaded_ = false;
}

bool FontCache::available() {
    load();
    return !faces_.empty();
}

// One walk of the font folder finds every face file; the first of a name found wins.
std::unordered_map<std::string, std::string> FontCache::findFaceFiles() const {
    std::unordered_map<std::string, std::string> wanted;
    // Names are unique in the map: the ten rows give nine entries, as Quicksand-Bold.ttf appears
    // twice. The walk can stop once all nine have a path.
    for (const FaceFile& f : kFaceFiles) wanted.emplace(f.file, std::string());
    std::size_t left = wanted.size();
    std::error_code ec;
    // With an error code the walk throws nothing here when the folder is missing; it ends and
    // leaves the remaining paths empty.
    for (auto it = std::filesystem::recursive_directory_iterator(
             directory_, std::filesystem::directory_options::skip_permission_denied, ec);
         left > 0 && !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec)) {
        const auto found = wanted.find(it->path().filename().string());
        if (found == wanted.end() || !found->second.empty()) continue;
        found->second = it->path().string();
        --left;
    }
    return wanted;
}

void FontCache::load() {
    if (loaded_) return;
    // Set before the work, so a failed start is not retried and logged again for every glyph.
    loaded_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Debug::LogError(std::string("Fonts: SDL_ttf did not start (") + TTF_GetError() +
                        "); texts are not drawn");
        return;
    }
    std::string missing;
    const std::unordered_map<std::string, std::string> paths = findFaceFiles();
    for (const FaceFile& f : kFaceFiles) {
        // at() finds every name, since findFaceFiles enters them all, with or without a path.
        const std::string& path = paths.at(f.file);
        TTF_Font* font =
            path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), kOpenSize, f.index);
        // A file that was found but does not open is reported as missing too.
        if (!font) {
            missing += missing.empty() ? f.file : std::string(", ") + f.file;
            continue;
        }
        auto face = std::make_unique<Face>();
        face->family = f.family;
        face->style = f.style;
        face->font = font;
        face->size = kOpenSize;
        faces_.push_back(std::move(face));
    }
    if (!missing.empty())
        Debug::LogWarning("Fonts missing under " + directory_ + ": " + missing +
                          (faces_.empty() ? " (texts are not drawn)"
                                          : " (their characters fall back or are not drawn)"));
}

// Family order comes before style. Within a family the face of the wanted style is taken, or the
// regular one if that style was not loaded; if it lacks the character, the next family is tried.
FontCache::Face* FontCache::faceFor(char32_t codePoint, Style style, bool wide) {
    static constexpr Family kNarrow[] = {Family::Display, Family::Japanese, Family::Sans,
                                         Family::Mono, Family::Cjk};
    static constexpr Family kWide[] = {Family::Japanese, Family::Cjk, Family::Sans, Family::Display,
                                       Family::Mono};
    for (Family family : wide ? kWide : kNarrow) {
        Face* regular = nullptr;
        Face* styled = nullptr;
        for (const auto& f : faces_) {
            if (f->family != family) continue;
            if (f->style == style) styled = f.get();
            if (f->style == Style::Regular) regular = f.get();
        }
        Face* face = styled ? styled : regular;
        if (face && TTF_GlyphIsProvided32(face->font, static_cast<Uint32>(codePoint))) return face;
    }
    return nullptr;
}

// The pointer stays valid until the cache is emptied, by unload or by a later call that passes the
// budget, so callers must not hold it across calls. Adding other glyphs does not move it.
const FontCache::Glyph* FontCache::glyph(char32_t codePoint, int pixelSize, Style style,
                                         bool wide) {
    load();
    if (faces_.empty()) return nullptr;
    // Clamped before the key is made, so sizes 256 and 300 share one entry and the size stays
    // clear of the flag bits.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Code point in the low 32 bits, size from bit 32, bold at bit 48, wide at bit 49.
    const std::uint64_t key = static_cast<std::uint64_t>(codePoint) |
                              static_cast<std::uint64_t>(pixelSize) << 32 |
                              static_cast<std::uint64_t>(style == Style::Bold) << 48 |
                              static_cast<std::uint64_t>(wide) << 49;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.get();

    Face* face = faceFor(codePoint, style, wide);
    if (!face) return nullptr;
    face->setSize(pixelSize);
    // Drawn in white because only the alpha is kept; the text colour comes in when the coverage is
    // drawn.
    SDL_Surface* s = TTF_RenderGlyph32_Blended(face->font, static_cast<Uint32>(codePoint),
                                               SDL_Color{255, 255, 255, 255});
    auto g = std::make_unique<Glyph>();
    // Shared by all caches and counted from 1, so 0 marks a Glyph that was not made here.
    static std::atomic<std::uint64_t> serials{0};
    g->serial = ++serials;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face->font, static_cast<Uint32>(codePoint), &minx, &maxx, &miny, &maxy,
                           &advance) == 0)
        g->advance = advance;
    if (s && s->format->BytesPerPixel == 4) {
        SDL_LockSurface(s);
        const int ascent = TTF_FontAscent(face->font);
        auto alpha = [&](int x, int y) {
            // Rows are stepped by pitch, in bytes, as a surface row may be wider than its pixels.
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
            return static_cast<std::uint8_t>((p & s->format->Amask) >> s->format->Ashift);
        };
        // The box starts inside out, so a blank glyph such as a space leaves x1 below x0 and gets
        // no coverage, only its advance.
        int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alpha(x, y)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            g->width = x1 - x0 + 1;
            g->height = y1 - y0 + 1;
            g->left = x0;
            // The baseline lies ascent rows below the surface's top: with an ascent of 30 and
            // first ink in row 8, top is 22.
            g->top = ascent - y0;
            g->coverage.resize(static_cast<std::size_t>(g->width) *
                               static_cast<std::size_t>(g->height));
            for (int y = 0; y < g->height; ++y)
                for (int x = 0; x < g->width; ++x)
                    g->coverage[static_cast<std::size_t>(y * g->width + x)] = alpha(x0 + x, y0 + y);
        }
        SDL_UnlockSurface(s);
    }
    if (s) SDL_FreeSurface(s);
    // Emptied before the new glyph goes in, so the pointer returned below survives while all
    // earlier ones die.
    if (bytes_ + g->coverage.size() > kBudgetBytes) {
        glyphs_.clear();
        bytes_ = 0;
    }
    bytes_ += g->coverage.size() + sizeof(Glyph);
    return glyphs_.emplace(key, std::move(g)).first->second.get();
}

// Measured on the regular mono face at 64 pixels: an advance of 39 gives about 0.61. The face is
// left at that size, which is harmless to glyph because it sets the size before each rendering.
float FontCache::narrowAdvance() {
    load();
    for (const auto& f : faces_)
        if (f->family == Family::Mono && f->style == Style::Regular) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            f->setSize(64);
            if (TTF_GlyphMetrics32(f->font, 'M', &minx, &maxx, &miny, &maxy, &advance) == 0)
                return static_cast<float>(advance) / 64.0f;
        }
    // Used when that face is not loaded or gives no metrics.
    return 0.55f;
}

}  // namespace engine
