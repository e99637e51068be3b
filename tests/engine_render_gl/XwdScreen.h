#pragma once
// What an Xvfb screen shows, read from the XWD file the server keeps it in
// (-fbdir): the file is the server's framebuffer, so it is read afresh on
// every call.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine::gltest {

class XwdScreen {
  public:
    explicit XwdScreen(std::string file) : file_(std::move(file)) {}

    // The screen pixel at column `x`, row `y` from the top; nothing when unreadable.
    [[nodiscard]] std::optional<Color32> pixel(int x, int y) const {
        std::ifstream in(file_, std::ios::binary);
        std::vector<std::uint32_t> h(kHeaderWords);
        for (std::uint32_t& word : h) word = bigEndian(in);
        if (!in || h[kBitsPerPixel] != 32 || x < 0 || y < 0 ||
            static_cast<std::uint32_t>(x) >= h[kWidth] ||
            static_cast<std::uint32_t>(y) >= h[kHeight])
            return std::nullopt;
        const std::uint64_t at = h[kHeaderSize] + std::uint64_t{h[kColors]} * kColorBytes +
                                 std::uint64_t{h[kBytesPerLine]} * static_cast<std::uint64_t>(y) +
                                 4u * static_cast<std::uint64_t>(x);
        in.seekg(static_cast<std::streamoff>(at));
        unsigned char b[4] = {};
        in.read(reinterpret_cast<char*>(b), 4);
        if (!in) return std::nullopt;
        const std::uint32_t v = h[kByteOrder] == 0 ? (b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24)
                                                   : (b[3] | b[2] << 8 | b[1] << 16 | b[0] << 24);
        return Color32{channel(v, h[kRedMask]), channel(v, h[kGreenMask]), channel(v, h[kBlueMask]),
                       255};
    }

  private:
    // Words of the XWD header, each a big-endian 32-bit number.
    enum Word {
        kHeaderSize = 0,
        kWidth = 4,
        kHeight = 5,
        kByteOrder = 7,
        kBitsPerPixel = 11,
        kBytesPerLine = 12,
        kRedMask = 14,
        kGreenMask = 15,
        kBlueMask = 16,
        kColors = 19,
        kHeaderWords = 25
    };
    static constexpr std::uint64_t kColorBytes = 12;

    static std::uint32_t bigEndian(std::ifstream& in) {
        unsigned char b[4] = {};
        in.read(reinterpret_cast<char*>(b), 4);
        return static_cast<std::uint32_t>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
    }
    static std::uint8_t channel(std::uint32_t v, std::uint32_t mask) {
        if (mask == 0) return 0;
        int shift = 0;
        while (((mask >> shift) & 1u) == 0) ++shift;
        return static_cast<std::uint8_t>((v & mask) >> shift);
    }

    std::string file_;
};

}  // namespace engine::gltest
