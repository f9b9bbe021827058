# cmake -DSRC=<data dir> -DDST=<run>/dat -P assemble_data.cmake
file(GLOB_RECURSE maps RELATIVE ${SRC} ${SRC}/blockmat/* ${SRC}/csv/*)
foreach(f ${maps})
  configure_file(${SRC}/${f} ${DST}/${f} COPYONLY)
endforeach()

find_program(ICONV iconv REQUIRED)
file(GLOB_RECURSE scripts RELATIVE ${SRC} ${SRC}/adv/*.csv)
file(MAKE_DIRECTORY ${DST}/adv)
foreach(f ${scripts})
  execute_process(
    COMMAND ${ICONV} -f UTF-8 -t CP932 ${SRC}/${f}
    OUTPUT_FILE ${DST}/${f}.tmp
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "story script ${f} cannot be converted to Shift-JIS")
  endif()
  file(RENAME ${DST}/${f}.tmp ${DST}/${f})
endforeach()
