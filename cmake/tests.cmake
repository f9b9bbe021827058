# One GoogleTest binary for the whole suite; CTest lists every test.
find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB VERMINA2_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
add_executable(vermina2-tests ${VERMINA2_TEST_SOURCES})
target_include_directories(vermina2-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(vermina2-tests PRIVATE ${VERMINA2_WARNINGS})
target_compile_definitions(vermina2-tests PRIVATE
  VERMINA2_RUN_DIR="${VERMINA2_RUN_DIR}"
  VERMINA2_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  VERMINA2_CMAKE="${CMAKE_COMMAND}"
  VERMINA2_SIM="$<TARGET_FILE:vermina2-sim>")
# Some tests run the sim as a program of its own (a fresh process, a user of
# its own), and the game for its command line.
add_dependencies(vermina2-tests vermina2-sim vermina2)
# The save-state test reads the game's libraries' symbol tables.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/save_state_test.cpp PROPERTIES
  COMPILE_DEFINITIONS "VERMINA2_CORE_LIBRARY=\"$<TARGET_FILE:vermina2_core>\";VERMINA2_KIT_LIBRARY=\"$<TARGET_FILE:vermina2_kit>\"")
# The kit's own tests make and read pictures with SDL directly.
target_link_libraries(vermina2-tests PRIVATE vermina2_level vermina2_pace GTest::gtest GTest::gtest_main PkgConfig::SDL2)
gtest_discover_tests(vermina2-tests
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")

# The SDL door: a file outside src/platform that includes SDL must not build.
add_library(vermina2_sdl_door OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/build_checks/includes_sdl.cpp)
target_link_libraries(vermina2_sdl_door PRIVATE vermina2_core)
add_test(NAME SdlDoor.GameCodeCannotIncludeSdl
  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target vermina2_sdl_door)
set_tests_properties(SdlDoor.GameCodeCannotIncludeSdl PROPERTIES
  PASS_REGULAR_EXPRESSION "SDL.h: No such file|'SDL.h' file not found")

# Stage routes: tests/routes/stage<K>-field.txt and stage<K>-boss.txt are
# input scripts, each played from its stage's start with the fixed seed. A
# route that no longer clears its field (or beats its boss) fails the suite.
file(GLOB VERMINA2_ROUTES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/routes/stage*-*.txt)
foreach(route ${VERMINA2_ROUTES})
  get_filename_component(name ${route} NAME_WE)
  if(name MATCHES "^stage([0-7])-(field|boss)$")
    set(part ${CMAKE_MATCH_2})
    set(args --stage ${CMAKE_MATCH_1} --play ${route})
    if(part STREQUAL "boss")
      list(APPEND args --boss)
    endif()
    add_test(NAME route.stage${CMAKE_MATCH_1}.${part} COMMAND vermina2-route ${args})
    set_tests_properties(route.stage${CMAKE_MATCH_1}.${part} PROPERTIES
      ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
  endif()
endforeach()

# The route finder on its own test map (not a stage of the game): a wall that
# takes two hooks to pass, crossed within a minute's budget.
add_test(NAME route.finder.two-hook-wall
  COMMAND vermina2-route --stage 0 --find --budget 60 --to 1200,2105
          --map ${CMAKE_SOURCE_DIR}/tests/routes/fixtures/finder-two-hook-wall.map
          --placements ${CMAKE_SOURCE_DIR}/tests/routes/fixtures/finder-no-enemies.csv
          --out ${CMAKE_BINARY_DIR}/finder-two-hook-wall.txt)
set_tests_properties(route.finder.two-hook-wall PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")

# The whole-map picture of the smallest shipped arena with its route: the
# tool that `make maps` runs draws it and says what it drew.
add_test(NAME mapview.stage0.boss
  COMMAND vermina2-mapview --stage 0 --boss --route ${CMAKE_SOURCE_DIR}/tests/routes/stage0-boss.txt
          --out ${CMAKE_BINARY_DIR}/mapview-stage0-boss.png)
set_tests_properties(mapview.stage0.boss PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy"
  PASS_REGULAR_EXPRESSION "mapview-stage0-boss.png: stage 0 boss, [0-9]+ x [0-9]+ cells")

# The four endings, each a whole run through the scene machine from a late
# stage's boss: long tests, labelled `endings` (ctest -L endings).
add_executable(vermina2-endings ${CMAKE_SOURCE_DIR}/tests/endings/ending_runs_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/test_support.cpp)
target_include_directories(vermina2-endings PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(vermina2-endings PRIVATE ${VERMINA2_WARNINGS})
target_compile_definitions(vermina2-endings PRIVATE
  VERMINA2_RUN_DIR="${VERMINA2_RUN_DIR}"
  VERMINA2_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  VERMINA2_CMAKE="${CMAKE_COMMAND}")
target_link_libraries(vermina2-endings PRIVATE vermina2_level GTest::gtest GTest::gtest_main)
gtest_discover_tests(vermina2-endings
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_TIMEOUT 60
  PROPERTIES LABELS endings ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")

# Smoke runs of the fuzz targets without libFuzzer (which needs clang): each
# target over its seeds and mutations of them, in every build, sanitized ones
# included. `make fuzz` runs them under libFuzzer.
file(GLOB VERMINA2_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
foreach(src ${VERMINA2_FUZZ_TARGETS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name}_smoke ${src} ${CMAKE_SOURCE_DIR}/tests/fuzz/smoke_main.cpp)
  target_compile_options(${name}_smoke PRIVATE ${VERMINA2_WARNINGS})
  target_link_libraries(${name}_smoke PRIVATE vermina2_core)
  add_test(NAME FuzzSmoke.${name}
    COMMAND ${name}_smoke -runs=20000 -seconds=15 ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}_seeds)
endforeach()

# The game in a real window, on an Xvfb screen of its own with a window
# manager: the first screens and a clean close, then scaling, fullscreen and
# the remembered window. Labelled `window`; their screenshots are kept in
# window-shots/.
set(VERMINA2_WINDOW_LSAN
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/window/lsan_suppressions.txt")
foreach(name smoke window_manager)
  add_test(NAME window.${name}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/${name}.sh
            $<TARGET_FILE:vermina2> $<TARGET_FILE:vermina2-sim> ${VERMINA2_RUN_DIR})
  set_tests_properties(window.${name} PROPERTIES LABELS window TIMEOUT 900
    ENVIRONMENT "XS_SHOTS=${CMAKE_BINARY_DIR}/window-shots;${VERMINA2_WINDOW_LSAN}")
endforeach()

# The game installed into a temporary prefix and started from its desktop
# entry in a real window: its data found in the install, its files kept in a
# data home of its own, the install left as it was, then uninstalled.
add_test(NAME window.installed_game
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/installed_game_test.sh
          ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(window.installed_game PROPERTIES LABELS window TIMEOUT 300
  ENVIRONMENT "XS_SHOTS=${CMAKE_BINARY_DIR}/window-shots;${VERMINA2_WINDOW_LSAN}")

# The desktop entry and the AppStream metainfo as desktops and software
# centres read them (a warning fails too).
add_test(NAME Install.DesktopEntryIsValid
  COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/data/desktop/${VERMINA2_APP_ID}.desktop)
set_tests_properties(Install.DesktopEntryIsValid PROPERTIES
  FAIL_REGULAR_EXPRESSION ": (warning|error):")
add_test(NAME Install.MetainfoIsValid
  COMMAND appstreamcli validate --no-net --strict
          ${VERMINA2_SHIPPED_DIR}/${VERMINA2_APP_ID}.metainfo.xml)
