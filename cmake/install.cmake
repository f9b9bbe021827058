# Installing like a desktop game: the binary in bin/, the runtime data under
# share/vermina2/ beside the marker that tells the game it is installed, the
# desktop entry, the AppStream metainfo and the forged icons where desktops
# look for them. `make install PREFIX=...` runs it; the manifest the install
# leaves in share/vermina2/ is what `make uninstall` removes.
include(GNUInstallDirs)
set(VERMINA2_APP_ID org.vermina2.Vermina2)
set(VERMINA2_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/vermina2)

# The installed binary finds its data from its own folder, so an install
# staged with DESTDIR or moved to another prefix still plays.
file(RELATIVE_PATH VERMINA2_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/vermina2)
target_compile_definitions(vermina2 PRIVATE VERMINA2_INSTALLED_DATA="${VERMINA2_INSTALLED_DATA}")

# The icon in every size, drawn by the forge.
set(VERMINA2_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_executable(vermina2-forge-icon ${VERMINA2_FORGE_DIR}/icon/main.cpp)
target_compile_options(vermina2-forge-icon PRIVATE ${VERMINA2_WARNINGS})
target_link_libraries(vermina2-forge-icon PRIVATE vermina2_forge_images)
set(VERMINA2_ICON_STAMP ${VERMINA2_FORGE_STAMP_DIR}/icon.stamp)
add_custom_command(
  OUTPUT ${VERMINA2_ICON_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:vermina2-forge-icon> ${VERMINA2_ICON_DIR} ${VERMINA2_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${VERMINA2_ICON_STAMP}
  DEPENDS vermina2-forge-icon
  COMMENT "Forging the desktop icon"
  VERBATIM)

# The shipped settings in Shift-JIS, as the game reads them (the repository
# keeps UTF-8), and the metainfo with the game's version.
set(VERMINA2_SHIPPED_DIR ${CMAKE_BINARY_DIR}/shipped)
add_custom_command(
  OUTPUT ${VERMINA2_SHIPPED_DIR}/config.cfg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VERMINA2_SHIPPED_DIR}
  COMMAND iconv -f UTF-8 -t CP932 -o ${VERMINA2_SHIPPED_DIR}/config.cfg
          ${CMAKE_SOURCE_DIR}/data/config/config.cfg
  DEPENDS ${CMAKE_SOURCE_DIR}/data/config/config.cfg
  COMMENT "Converting the shipped settings"
  VERBATIM)
add_custom_target(vermina2_install_files ALL
  DEPENDS ${VERMINA2_ICON_STAMP} ${VERMINA2_SHIPPED_DIR}/config.cfg)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/${VERMINA2_APP_ID}.metainfo.xml.in
               ${VERMINA2_SHIPPED_DIR}/${VERMINA2_APP_ID}.metainfo.xml @ONLY)
file(WRITE ${VERMINA2_SHIPPED_DIR}/installed
     "This tree is the game's read-only data. The player's settings, window file,\n"
     "endings record and log live in $XDG_DATA_HOME/vermina2/ (~/.local/share/vermina2/).\n")

install(TARGETS vermina2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The runtime tree's data without what a player of the build tree saved in it.
install(DIRECTORY ${VERMINA2_RUN_DIR}/dat DESTINATION ${VERMINA2_INSTALL_DATA}
  REGEX "/dat/config/[^/]*$" EXCLUDE
  REGEX "/dat/el/[^/]*$" EXCLUDE
  PATTERN "*.tmp" EXCLUDE)
install(FILES ${VERMINA2_SHIPPED_DIR}/config.cfg DESTINATION ${VERMINA2_INSTALL_DATA}/dat/config)
install(FILES ${CMAKE_SOURCE_DIR}/data/el/l0.lst DESTINATION ${VERMINA2_INSTALL_DATA}/dat/el)
install(FILES ${VERMINA2_SHIPPED_DIR}/installed DESTINATION ${VERMINA2_INSTALL_DATA})
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${VERMINA2_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VERMINA2_SHIPPED_DIR}/${VERMINA2_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VERMINA2_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Last: the list of every file installed, itself included, for uninstalling.
install(CODE "set(VERMINA2_INSTALL_DATA ${VERMINA2_INSTALL_DATA})")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/install_manifest.cmake)
