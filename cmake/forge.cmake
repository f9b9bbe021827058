# The data forge: every picture, sound and music file the game loads, made by
# code at build time into the runtime tree (${VERMINA2_RUN_DIR}/dat). Three
# forges, each with its own stamp, so a change to one reruns only that one.
pkg_check_modules(FORGE_PAINT REQUIRED IMPORTED_TARGET cairo pangocairo libjpeg)
pkg_check_modules(FORGE_AUDIO REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg libebur128)
pkg_check_modules(FORGE_FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
find_package(Threads REQUIRED)

set(VERMINA2_FORGE_DIR ${CMAKE_SOURCE_DIR}/tools/forge)

# A forge library: the sources of one folder (new generator files are picked
# up without touching this file), main.cpp left to the executable.
function(vermina2_forge_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${VERMINA2_FORGE_DIR}/${folder}/*.cpp)
  list(REMOVE_ITEM sources ${VERMINA2_FORGE_DIR}/${folder}/main.cpp)
  add_library(${name} STATIC ${sources} ${ARGN})
  target_include_directories(${name} PUBLIC ${VERMINA2_FORGE_DIR})
  target_compile_options(${name} PRIVATE ${VERMINA2_WARNINGS})
endfunction()

# Shared by all: the asset table and file output.
add_library(vermina2_forge_core STATIC
  ${VERMINA2_FORGE_DIR}/asset_table.cpp
  ${VERMINA2_FORGE_DIR}/forge_files.cpp)
target_include_directories(vermina2_forge_core PUBLIC ${VERMINA2_FORGE_DIR})
target_compile_options(vermina2_forge_core PRIVATE ${VERMINA2_WARNINGS})

# The drawing toolkit and picture codecs; the synthesiser kit and audio codecs.
vermina2_forge_library(vermina2_forge_paint paint)
target_link_libraries(vermina2_forge_paint PUBLIC vermina2_forge_core PkgConfig::FORGE_PAINT)
vermina2_forge_library(vermina2_forge_audio audio)
target_link_libraries(vermina2_forge_audio PUBLIC vermina2_forge_core PkgConfig::FORGE_AUDIO m)

# The three forges and the contact sheets.
vermina2_forge_library(vermina2_forge_images images)
target_link_libraries(vermina2_forge_images PUBLIC vermina2_forge_paint)
vermina2_forge_library(vermina2_forge_sounds sounds)
target_link_libraries(vermina2_forge_sounds PUBLIC vermina2_forge_audio)
vermina2_forge_library(vermina2_forge_music music)
target_link_libraries(vermina2_forge_music PUBLIC vermina2_forge_audio PkgConfig::FORGE_FLUIDSYNTH Threads::Threads)
# The scores are read when the forge runs: a changed score reforges the music.
set(VERMINA2_SCORE_DIR ${VERMINA2_FORGE_DIR}/music/scores)
target_compile_definitions(vermina2_forge_music PRIVATE VERMINA2_SCORE_DIR="${VERMINA2_SCORE_DIR}")
file(GLOB VERMINA2_FORGE_INPUTS_music CONFIGURE_DEPENDS ${VERMINA2_SCORE_DIR}/*.mml)

set(VERMINA2_FORGE_STAMP_DIR ${CMAKE_BINARY_DIR}/forge)
file(MAKE_DIRECTORY ${VERMINA2_FORGE_STAMP_DIR})
set(VERMINA2_FORGE_STAMPS)
# One file each forge writes, so that a runtime tree wiped by hand is forged
# again even though the stamps are still there.
set(VERMINA2_FORGE_SENTINEL_images img/title/zl00.dat)
set(VERMINA2_FORGE_SENTINEL_sounds se/huttobi.wav)
set(VERMINA2_FORGE_SENTINEL_music bgm/ttl_0.ogg)
foreach(kind images sounds music)
  add_executable(vermina2-forge-${kind} ${VERMINA2_FORGE_DIR}/${kind}/main.cpp)
  target_compile_options(vermina2-forge-${kind} PRIVATE ${VERMINA2_WARNINGS})
  target_link_libraries(vermina2-forge-${kind} PRIVATE vermina2_forge_${kind})

  # Depending on the executable reruns the forge whenever any of its sources
  # (its own, the toolkit or the table) change. Font and codec libraries hold
  # caches for the whole run, which the leak checker of a sanitised build
  # would report as leaks at exit.
  set(stamp ${VERMINA2_FORGE_STAMP_DIR}/${kind}.stamp)
  add_custom_command(
    OUTPUT ${stamp} ${VERMINA2_RUN_DIR}/dat/${VERMINA2_FORGE_SENTINEL_${kind}}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:vermina2-forge-${kind}> ${VERMINA2_RUN_DIR}/dat
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS vermina2-forge-${kind} ${VERMINA2_FORGE_INPUTS_${kind}}
    COMMENT "Forging ${kind} into the runtime tree"
    VERBATIM)
  list(APPEND VERMINA2_FORGE_STAMPS ${stamp})
endforeach()
add_custom_target(vermina2_assets ALL DEPENDS ${VERMINA2_FORGE_STAMPS})
if(TARGET vermina2)
  add_dependencies(vermina2 vermina2_assets)
endif()

# `make sheet`: one contact sheet per picture group in build/sheets/.
add_executable(vermina2-forge-sheet EXCLUDE_FROM_ALL ${VERMINA2_FORGE_DIR}/sheet/main.cpp)
target_compile_options(vermina2-forge-sheet PRIVATE ${VERMINA2_WARNINGS})
target_link_libraries(vermina2-forge-sheet PRIVATE vermina2_forge_images)
add_custom_target(sheet
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:vermina2-forge-sheet> ${VERMINA2_RUN_DIR}/dat ${CMAKE_BINARY_DIR}/sheets
  COMMENT "Writing contact sheets to ${CMAKE_BINARY_DIR}/sheets"
  VERBATIM)
add_dependencies(sheet vermina2_assets vermina2-forge-sheet)

# The forge's test (tests/forge_test.cpp) calls the sound and music forges
# directly, looks the picture generators up without drawing, and runs the
# image forge as a program (font caches would read as leaks in a sanitised
# test binary). The test binary is defined after this
# file, so it is linked once the directory has been read.
pkg_check_modules(FORGE_VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
function(vermina2_forge_link_tests)
  if(TARGET vermina2-tests)
    target_link_libraries(vermina2-tests PRIVATE
      vermina2_forge_images vermina2_forge_sounds vermina2_forge_music PkgConfig::FORGE_VORBISFILE)
    target_compile_definitions(vermina2-tests PRIVATE
      VERMINA2_FORGE_IMAGES="$<TARGET_FILE:vermina2-forge-images>")
    add_dependencies(vermina2-tests vermina2-forge-images)
  endif()
endfunction()
cmake_language(DEFER CALL vermina2_forge_link_tests)
