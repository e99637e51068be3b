# Shared compile settings and the one helper every module uses.

add_library(glowfix_options INTERFACE)
# Third-party headers come in as SYSTEM (Debian's /usr/include, -isystem for the rest),
# so these hold only the first-party code.
target_compile_options(glowfix_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
  -Wshadow -Wconversion -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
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

# glowfix_include_root(TARGET DIR SCOPE): TARGET's headers are included as "DIR/...".
# Each target gets a folder of the build tree that holds only a link to its own DIR,
# so a file can include only the modules its target links (no include runs upward).
function(glowfix_include_root target dir scope)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${dir} ${root}/${rel} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
  glowfix_layer(${target} ${rel})
endfunction()

# glowfix_layer(TARGET DIR): TARGET owns the folder DIR (relative to the project); the
# layering check holds each file there to what TARGET links.
function(glowfix_layer target rel)
  set_property(GLOBAL APPEND PROPERTY GLOWFIX_LAYER_TARGETS ${target})
  set_property(TARGET ${target} PROPERTY GLOWFIX_LAYER_DIR ${rel})
endfunction()

# glowfix_module(NAME DIR [DEPS ...]): a static library of every .cpp below DIR.
# Globbing keeps module folders self-contained: adding a file needs no CMake edit.
function(glowfix_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC glowfix_options ${ARGN})
    glowfix_include_root(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${dir} PUBLIC)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE glowfix_options ${ARGN})
    glowfix_include_root(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${dir} INTERFACE)
  endif()
endfunction()

# Writes one line per module for scripts/check_layers.py: target, folder, and the
# first-party targets it links directly (interface groups such as "engine" expanded).
function(glowfix_write_layer_map file)
  get_property(targets GLOBAL PROPERTY GLOWFIX_LAYER_TARGETS)
  set(text "")
  foreach(t ${targets})
    get_target_property(dir ${t} GLOWFIX_LAYER_DIR)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    set(deps "")
    foreach(l ${links})
      if(l STREQUAL "engine")
        get_target_property(group engine INTERFACE_LINK_LIBRARIES)
        list(APPEND deps ${group})
      elseif(l IN_LIST targets)
        list(APPEND deps ${l})
      endif()
    endforeach()
    list(JOIN deps " " deps)
    string(APPEND text "${t} ${dir} ${deps}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
