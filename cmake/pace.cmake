# The pacing bench (make bench): the figures of a run in a window, which the
# tests check on their own, and the probe that watches the window through the
# X server's damage events, built where the X headers are present.
add_library(vermina2_pace STATIC ${CMAKE_SOURCE_DIR}/tools/pace/pace_figures.cpp)
target_include_directories(vermina2_pace PUBLIC ${CMAKE_SOURCE_DIR}/tools/pace)
target_compile_options(vermina2_pace PRIVATE ${VERMINA2_WARNINGS})

find_package(X11 QUIET)
if(X11_FOUND AND X11_Xdamage_FOUND)
  add_executable(vermina2-paceprobe ${CMAKE_SOURCE_DIR}/tools/pace/pace_probe.cpp)
  target_compile_options(vermina2-paceprobe PRIVATE ${VERMINA2_WARNINGS})
  target_link_libraries(vermina2-paceprobe PRIVATE vermina2_pace X11::X11 X11::Xdamage)
endif()
