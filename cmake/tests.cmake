# One GoogleTest binary for the whole suite; CTest lists every test.
find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB VERMINA2_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
add_executable(vermina2-tests ${VERMINA2_TEST_SOURCES})
target_include_directories(vermina2-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(vermina2-tests PRIVATE ${VERMINA2_WARNINGS})
target_compile_definitions(vermina2-tests PRIVATE
  VERMINA2_RUN_DIR="${VERMINA2_RUN_DIR}"
  VERMINA2_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(vermina2-tests PRIVATE vermina2_sim GTest::gtest GTest::gtest_main)
gtest_discover_tests(vermina2-tests
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
