#pragma once
// Reads what ByteWriter wrote. Reading past the end yields zeros and clears
// ok(), so a damaged record is refused as a whole instead of read out of bounds.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace assets {

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] bool atEnd() const { return at_ == bytes_.size(); }
    [[nodiscard]] std::size_t position() const { return at_; }

    std::uint32_t u32();
    std::uint64_t u64();
    std::string text();
    template <typename T>
    std::vector<T> array() {
        const std::size_t count = u32();
        if (!fits(count, sizeof(T))) return {};
        std::vector<T> v(count);
        raw(v.data(), count * sizeof(T));
        return v;
    }
    bool raw(void* into, std::size_t size);

  private:
    [[nodiscard]] bool fits(std::size_t count, std::size_t size);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace assets
