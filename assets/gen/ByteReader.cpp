/*
 * Decodes integers, strings and raw blocks by moving one cursor through a byte span. A failed
 * bounds check sticks, so a caller can read a whole record and test ok() once.
 */
#include "assets/gen/ByteReader.h"

namespace assets {

std::uint32_t ByteReader::u32() {
    std::uint32_t v = 0;
    raw(&v, sizeof v);
    return v;
}

std::uint64_t ByteReader::u64() {
    std::uint64_t v = 0;
    raw(&v, sizeof v);
    return v;
}

std::string ByteReader::text() {
    const std::size_t size = u32();
    if (!fits(size, 1)) return {};
    std::string s(size, '\0');
    raw(s.data(), size);
    return s;
}

bool ByteReader::fits(std::size_t count, std::size_t size) {
    // Dividing the remainder avoids the overflow that count * size could produce.
    if (ok_ && count <= (bytes_.size() - at_) / size) return true;
    ok_ = false;
    return false;
}

bool ByteReader::raw(void* into, std::size_t size) {
    if (size == 0) return ok_;
    if (!fits(size, 1)) return false;
    std::memcpy(into, bytes_.data() + at_, size);
    at_ += size;
    return true;
}

}  // namespace assets
