# Run by the install, after every file is in place: writes
# <prefix>/<datadir>/vermina2/install-manifest.txt, the files the install put
# down (their final paths, without DESTDIR), the manifest first.
set(manifest "${CMAKE_INSTALL_PREFIX}/${VERMINA2_INSTALL_DATA}/install-manifest.txt")
set(lines "${manifest}\n")
string(LENGTH "$ENV{DESTDIR}" staged)
foreach(file ${CMAKE_INSTALL_MANIFEST_FILES})
  # Entries may or may not carry DESTDIR, by the CMake version.
  if(staged GREATER 0)
    string(FIND "${file}" "$ENV{DESTDIR}" at)
    if(at EQUAL 0)
      string(SUBSTRING "${file}" ${staged} -1 file)
    endif()
  endif()
  string(APPEND lines "${file}\n")
endforeach()
file(WRITE "$ENV{DESTDIR}${manifest}" "${lines}")
message(STATUS "Manifest: $ENV{DESTDIR}${manifest}")
