# Authored data (data/) assembled into the runtime tree: maps and placements are
# copied, story scripts converted from UTF-8 to Shift-JIS, and the player's
# settings and endings record seeded only where none exists yet.
file(GLOB_RECURSE VERMINA2_DATA_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/blockmat/*
  ${CMAKE_SOURCE_DIR}/data/csv/*
  ${CMAKE_SOURCE_DIR}/data/adv/*)
set(VERMINA2_DATA_STAMP ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(
  OUTPUT ${VERMINA2_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/data -DDST=${VERMINA2_RUN_DIR}/dat
          -P ${CMAKE_SOURCE_DIR}/cmake/assemble_data.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${VERMINA2_DATA_STAMP}
  DEPENDS ${VERMINA2_DATA_FILES} ${CMAKE_SOURCE_DIR}/cmake/assemble_data.cmake
  COMMENT "Assembling the runtime data")
add_custom_target(vermina2_data ALL DEPENDS ${VERMINA2_DATA_STAMP})

# Runs on every build, cheap: never overwrites what the player saved.
add_custom_target(vermina2_defaults ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/data -DDST=${VERMINA2_RUN_DIR}/dat
          -P ${CMAKE_SOURCE_DIR}/cmake/seed_defaults.cmake
  COMMENT "Seeding default settings where missing")
add_dependencies(vermina2 vermina2_data vermina2_defaults)
