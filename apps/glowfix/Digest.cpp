/*
 * Turns the inputs of a run into SHA-256 texts that can be compared later. ofPackageAt() downloads
 * the package and ofPrefsStore() writes the rows out as one text; both pass the result to
 * sha256(). An empty return from these two means that there is no digest.
 */
#include "apps/glowfix/Digest.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <httplib.h>

#include <array>
#include <filesystem>

namespace glowfix {

std::string Digest::sha256(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

std::string Digest::ofPackageAt(const std::string& url, std::string& error) {
    const std::string scheme = "http://";
    if (url.rfind(scheme, 0) != 0) {
        error = "cannot take the digest of a package at '" + url + "': only http:// is read";
        return {};
    }
    // Searched from behind the scheme, whose own slashes would match first. Without a path the
    // whole address is the host and "/" is asked for.
    const std::size_t pathAt = url.find('/', scheme.size());
    const std::string host = url.substr(0, pathAt);
    const std::string path = pathAt == std::string::npos ? "/" : url.substr(pathAt);
    httplib::Client client(host);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(10, 0);
    auto response = client.Get(path);
    if (!response || response->status != 200) {
        error = "cannot fetch the data package from '" + url + "' for its digest";
        return {};
    }
    return sha256(response->body);
}

std::string Digest::ofPrefsStore(const std::string& path) {
    std::error_code ec;
    // The same digest as a store with no rows, whose text is empty too.
    if (!std::filesystem::exists(path, ec)) return sha256("");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite normally hands out a handle even when opening fails, and it must be closed.
        sqlite3_close(db);
        return {};
    }
    sqlite3_stmt* rows = nullptr;
    std::string text;
    bool ok = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &rows,
                                 nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(rows) == SQLITE_ROW) {
        // Length-prefixed fields, so no text can pass for another row.
        for (int column = 0; column < 3; ++column) {
            // A row of vol, int and 7 becomes 3:vol3:int1:7 and a line end; NULL counts as an
            // empty text, 0:.
            const auto* field = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
            std::string value = field ? field : "";
            text += std::to_string(value.size()) + ":" + value;
        }
        text += '\n';
    }
    // The statement goes first: sqlite3_close() refuses while one is open.
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return ok ? sha256(text) : std::string{};
}

}  // namespace glowfix
