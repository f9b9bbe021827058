# libFuzzer targets for the parsers: tests/fuzz/<name>_fuzz.cpp each become
# an executable; the `fuzz` target builds them and runs each for
# VERMINA2_FUZZ_SECONDS seconds from its seed corpus.
set(VERMINA2_FUZZ_SECONDS 10 CACHE STRING "Seconds each fuzz target runs")
file(GLOB VERMINA2_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
add_custom_target(fuzz)
foreach(src ${VERMINA2_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE vermina2_core)
  set(corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  set(seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}_seeds)
  add_custom_target(run_${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${corpus}
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}
            $<TARGET_FILE:${name}> -max_total_time=${VERMINA2_FUZZ_SECONDS} -print_final_stats=1
            ${corpus} ${seeds}
    DEPENDS ${name}
    COMMENT "Fuzzing ${name} for ${VERMINA2_FUZZ_SECONDS} s")
  add_dependencies(fuzz run_${name})
endforeach()
if(VERMINA2_FUZZ)
  # The game code is instrumented for coverage so the fuzzers can see inside it.
  target_compile_options(vermina2_core PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  target_compile_options(vermina2_kit PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
endif()
