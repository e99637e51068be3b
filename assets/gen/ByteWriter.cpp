/*
 * Writes a string as a 32-bit byte count followed by its bytes without a terminator, as
 * ByteReader::text expects.
 */
#include "assets/gen/ByteWriter.h"

namespace assets {

void ByteWriter::text(std::string_view s) {
    u32(static_cast<std::uint32_t>(s.size()));
    raw(s.data(), s.size());
}

void ByteWriter::raw(const void* data, std::size_t size) {
    if (size == 0) return;
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
}

}  // namespace assets
