// glowfix-assets FILE: makes every shared generated asset, as the first scenes
// would, and writes them into FILE for the program and the tests to load.
#include <cstdio>
#include <string>

#include "assets/gen/AssetFileWriter.h"
#include "assets/gen/AssetWarmUp.h"
#include "assets/gen/BakedAssets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glowfix-assets FILE\n");
        return 2;
    }
    assets::AssetFileWriter writer;
    assets::BakedAssets::makeAll(&writer);
    while (assets::AssetWarmUp::step()) {
    }
    if (const std::string error = writer.write(argv[1], assets::BakedAssets::sourceKey());
        !error.empty()) {
        std::fprintf(stderr, "glowfix-assets: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
