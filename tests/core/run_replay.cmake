# Runs one replay script and compares its output and exit status with the
# expected ones: SCRIPT.out beside it, and "# status N" on the script's first line.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(expected_status 0)
if(first MATCHES "^# status ([0-9]+)")
  set(expected_status ${CMAKE_MATCH_1})
endif()
execute_process(COMMAND ${TOOL} ${SCRIPT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status
                WORKING_DIRECTORY ${dir})
file(READ ${dir}/${name}.out expected)
if(NOT status EQUAL expected_status)
  message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\n${err}\n${out}")
endif()
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual "${out}")
  message(FATAL_ERROR "output differs from ${name}.out:\n--- got\n${out}--- expected\n${expected}")
endif()
