# libFuzzer targets for the readers: tests/fuzz/<name>_fuzz.cpp each become
# an executable; the `fuzz` target builds them and runs each for
# VERMINA2_FUZZ_SECONDS seconds from its seed corpus. A sanitizer finding
# ends the run with a crash file, undefined behaviour included.
set(VERMINA2_FUZZ_SECONDS 10 CACHE STRING "Seconds each fuzz target runs")
set(VERMINA2_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
file(GLOB VERMINA2_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
add_custom_target(fuzz)
foreach(src ${VERMINA2_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} EXCLUDE_FROM_ALL ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${VERMINA2_FUZZ_SANITIZERS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer ${VERMINA2_FUZZ_SANITIZERS})
  target_link_libraries(${name} PRIVATE vermina2_core)
  set(corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  set(seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}_seeds)
  add_custom_target(run_${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${corpus}
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}
            $<TARGET_FILE:${name}> -max_total_time=${VERMINA2_FUZZ_SECONDS} -print_final_stats=1
            -close_fd_mask=2 ${corpus} ${seeds}
    DEPENDS ${name}
    COMMENT "Fuzzing ${name} for ${VERMINA2_FUZZ_SECONDS} s")
  add_dependencies(fuzz run_${name})
endforeach()
# The game code is instrumented for coverage so the fuzzers can see inside it.
target_compile_options(vermina2_core PRIVATE -fsanitize=fuzzer-no-link ${VERMINA2_FUZZ_SANITIZERS})
target_compile_options(vermina2_kit PRIVATE -fsanitize=fuzzer-no-link ${VERMINA2_FUZZ_SANITIZERS})
