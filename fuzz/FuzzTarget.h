#pragma once
// A fuzz target's body, compiled two ways: as the libFuzzer entry point of a
// program of its own (fuzz preset), or registered by name so that the default
// build's suite replays every corpus file through every target.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

using TargetBody = int (*)(const std::uint8_t* bytes, std::size_t size);

inline std::map<std::string, TargetBody>& registeredTargets() {
    static std::map<std::string, TargetBody> targets;
    return targets;
}

struct TargetRegistrar {
    TargetRegistrar(const char* name, TargetBody body) { registeredTargets()[name] = body; }
};

inline std::string_view textOf(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

}  // namespace fuzz

#ifdef GLOWFIX_FUZZ_ENTRY
#define GLOWFIX_FUZZ_TARGET(name)                                                        \
    static int fuzzBody_##name(const std::uint8_t* bytes, std::size_t size);             \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) { \
        return fuzzBody_##name(bytes, size);                                             \
    }                                                                                    \
    static int fuzzBody_##name(const std::uint8_t* bytes, std::size_t size)
#else
#define GLOWFIX_FUZZ_TARGET(name)                                                      \
    static int fuzzBody_##name(const std::uint8_t* bytes, std::size_t size);           \
    static const ::fuzz::TargetRegistrar fuzzRegistrar_##name(#name, fuzzBody_##name); \
    static int fuzzBody_##name(const std::uint8_t* bytes, std::size_t size)
#endif
