# Shared compile settings and the one helper every module uses.

add_library(glowfix_options INTERFACE)
target_compile_options(glowfix_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
target_include_directories(glowfix_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(glowfix_options INTERFACE
  GLOWFIX_VERSION="${PROJECT_VERSION}"
  GLOWFIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  GLM_ENABLE_EXPERIMENTAL GLM_FORCE_SILENT_WARNINGS)
if(GLOWFIX_SANITIZE)
  target_compile_options(glowfix_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(glowfix_options INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(glowfix_options INTERFACE GLOWFIX_SANITIZED=1)
endif()
if(GLOWFIX_TSAN)
  target_compile_options(glowfix_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(glowfix_options INTERFACE -fsanitize=thread)
endif()
if(GLOWFIX_FUZZ)
  # Every library, not only the fuzz programs, carries coverage for libFuzzer.
  # clang 14 cannot emit its function-type check in coroutines ("cannot represent a
  # difference across sections"); the rest of UBSan stays.
  target_compile_options(glowfix_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
    # The default build holds the warnings; clang's extra ones must not stop a fuzz run.
    -Wno-error)
  target_link_options(glowfix_options INTERFACE -fsanitize=address,undefined)
endif()

# glowfix_module(NAME DIR [DEPS ...]): a static library of every .cpp below DIR.
# Globbing keeps module folders self-contained: adding a file needs no CMake edit.
function(glowfix_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC glowfix_options ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE glowfix_options ${ARGN})
  endif()
endfunction()
