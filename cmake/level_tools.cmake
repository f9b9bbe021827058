# The level tools on the game's core: the whole-map picture, the map checker,
# the route tests and the route finder. They share the level library
# (tools/level): a stage area as the game sets it up, and a route played in it.
file(GLOB VERMINA2_LEVEL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/level/*.cpp)
add_library(vermina2_level STATIC ${VERMINA2_LEVEL_SOURCES})
target_include_directories(vermina2_level PUBLIC ${CMAKE_SOURCE_DIR}/tools/level)
target_compile_options(vermina2_level PRIVATE ${VERMINA2_WARNINGS})
target_link_libraries(vermina2_level PUBLIC vermina2_sim)

# vermina2-mapview draws with the forge's toolkit (Cairo, Pango).
file(GLOB VERMINA2_MAPVIEW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/mapview/*.cpp)
add_executable(vermina2-mapview ${VERMINA2_MAPVIEW_SOURCES})
target_compile_options(vermina2-mapview PRIVATE ${VERMINA2_WARNINGS})
target_compile_definitions(vermina2-mapview PRIVATE VERMINA2_DEFAULT_ROOT="${VERMINA2_RUN_DIR}")
target_link_libraries(vermina2-mapview PRIVATE vermina2_level vermina2_forge_paint)

# `make maps`: the picture of every shipped map, with its route where one
# exists, in build/maps/.
add_custom_target(maps
  COMMAND vermina2-mapview --all --root ${VERMINA2_RUN_DIR} --out-dir ${CMAKE_BINARY_DIR}/maps
          --routes ${CMAKE_SOURCE_DIR}/tests/routes
  COMMENT "Drawing every map into ${CMAKE_BINARY_DIR}/maps"
  VERBATIM)
add_dependencies(maps vermina2-mapview vermina2_data vermina2_assets)

add_executable(vermina2-mapcheck ${CMAKE_SOURCE_DIR}/tools/mapcheck/main.cpp)
target_compile_options(vermina2-mapcheck PRIVATE ${VERMINA2_WARNINGS})
target_compile_definitions(vermina2-mapcheck PRIVATE VERMINA2_DEFAULT_ROOT="${VERMINA2_RUN_DIR}")
target_link_libraries(vermina2-mapcheck PRIVATE vermina2_level)

file(GLOB VERMINA2_ROUTE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/route/*.cpp)
add_executable(vermina2-route ${VERMINA2_ROUTE_SOURCES})
target_compile_options(vermina2-route PRIVATE ${VERMINA2_WARNINGS})
target_compile_definitions(vermina2-route PRIVATE VERMINA2_DEFAULT_ROOT="${VERMINA2_RUN_DIR}")
target_link_libraries(vermina2-route PRIVATE vermina2_level)
