# cmake -DSRC=<data dir> -DDST=<run>/dat -P seed_defaults.cmake
foreach(f config/config.cfg el/l0.lst)
  if(NOT EXISTS ${DST}/${f} AND EXISTS ${SRC}/${f})
    get_filename_component(dir ${DST}/${f} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    # The settings header is Shift-JIS on disk; the repository keeps UTF-8.
    if(f STREQUAL "config/config.cfg")
      execute_process(COMMAND iconv -f UTF-8 -t CP932 ${SRC}/${f} OUTPUT_FILE ${DST}/${f})
    else()
      configure_file(${SRC}/${f} ${DST}/${f} COPYONLY)
    endif()
  endif()
endforeach()
