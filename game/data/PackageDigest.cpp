/*
 * Hashes a text byte by byte and formats the hash with the text's size.
 */
#include "game/data/PackageDigest.h"

#include <cstdio>

namespace game {

unsigned long long PackageDigest::fnv1a64(std::string_view text) {
    unsigned long long hash = 14695981039346656037ull;
    // Unsigned, so bytes from 0x80 up are not sign-extended into the XOR.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string PackageDigest::describe(std::string_view text) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", fnv1a64(text));
    return std::to_string(text.size()) + " bytes, fnv1a64 " + hex;
}

}  // namespace game
