# cmake -DSOURCES=a|b|... -DOUTPUT=AssetSourceKey.h -DASSET_FILE=... -P AssetSourceKey.cmake
# The generated-asset file's content key: one hash over the generator's sources, so
# a file made by other generator code is refused.
string(REPLACE "|" ";" sources "${SOURCES}")
list(SORT sources)
set(all "")
foreach(source ${sources})
  file(SHA256 ${source} hash)
  get_filename_component(name ${source} NAME)
  string(APPEND all "${name}:${hash}\n")
endforeach()
string(SHA256 key "${all}")
file(WRITE ${OUTPUT}.part "// Made at build time by cmake/AssetSourceKey.cmake.
#pragma once
#define GLOWFIX_ASSET_SOURCE_KEY \"${key}\"
#define GLOWFIX_ASSET_FILE \"${ASSET_FILE}\"
")
file(COPY_FILE ${OUTPUT}.part ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.part)
