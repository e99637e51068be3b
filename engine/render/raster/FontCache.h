#pragma once
// Glyph pictures for drawing text, rendered once per character, style and
// pixel size through SDL2_ttf from the system's fonts: Quicksand (a rounded
// display face) for Latin, M+ 1 for Japanese, DejaVu Sans, DejaVu Sans Mono
// and Noto Sans CJK JP as fallbacks for what those lack. A font file that is missing is reported
// once in the log; with no font at all texts are not drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FontCache {
  public:
    // Coverage (0..255) of one character, rows top to bottom, placed against
    // the pen position on the baseline.
    struct Glyph {
        std::vector<std::uint8_t> coverage;
        int width = 0;
        int height = 0;
        int left = 0;  // first column, right of the pen
        int top = 0;   // first row, above the baseline
        int advance = 0;
        // Unique among all glyphs ever made, so a drawer may keep what it made of one.
        std::uint64_t serial = 0;
    };
    enum class Style { Regular, Bold };

    // The cache texts draw with; fonts are looked up under "/usr/share/fonts".
    [[nodiscard]] static FontCache& shared();
    // Looks fonts up under another folder from now on (tests); drops loaded fonts.
    void setFontDirectory(std::string directory);

    FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // True when any font could be loaded.
    [[nodiscard]] bool available();
    // The glyph of a code point at an em size in pixels; null when no font has it.
    [[nodiscard]] const Glyph* glyph(char32_t codePoint, int pixelSize, Style style, bool wide);
    // Advance of a narrow character of the text font, as a fraction of the em.
    [[nodiscard]] float narrowAdvance();

    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

  private:
    struct Face;
    void load();
    void unload();
    [[nodiscard]] Face* faceFor(char32_t codePoint, Style style, bool wide);
    // Where each face file lies under the font folder (empty when it is not there).
    [[nodiscard]] std::unordered_map<std::string, std::string> findFaceFiles() const;

    std::string directory_ = "/usr/share/fonts";
    bool loaded_ = false;
    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Glyph>> glyphs_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
