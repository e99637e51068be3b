#pragma once
// Appends plain values to a byte buffer in the host's order (the asset file is
// read only by programs of the build that wrote it).
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace assets {

class ByteWriter {
  public:
    std::vector<std::uint8_t> bytes;

    void u32(std::uint32_t v) { raw(&v, sizeof v); }
    void u64(std::uint64_t v) { raw(&v, sizeof v); }
    void text(std::string_view s);
    // A count, then the elements' bytes as they lie in memory.
    template <typename T>
    void array(const std::vector<T>& v) {
        u32(static_cast<std::uint32_t>(v.size()));
        raw(v.data(), v.size() * sizeof(T));
    }
    void raw(const void* data, std::size_t size);
};

}  // namespace assets
