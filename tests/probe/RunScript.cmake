# Runs one probe script and compares its output with the expected file.
# -DPROBE -DSCRIPT -DEXPECTED -DDATA -DWORKDIR -DFAILS=0|1 [-DSTDIN=1]
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(GLOB data_files ${DATA}/*)
if(data_files)
  file(COPY ${data_files} DESTINATION ${WORKDIR})
endif()

if(STDIN)
  execute_process(COMMAND ${PROBE} INPUT_FILE ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
else()
  execute_process(COMMAND ${PROBE} ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
endif()

file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  file(WRITE ${WORKDIR}/actual.txt "${output}")
  message(FATAL_ERROR "output differs from ${EXPECTED} (actual output in ${WORKDIR}/actual.txt)\n"
    "--- expected\n${expected}--- actual\n${output}--- stderr\n${errors}")
endif()
if(FAILS)
  # 1 is a script with failed commands; anything else (a crash, a usage error) is wrong.
  if(NOT status STREQUAL "1")
    message(FATAL_ERROR "expected exit status 1, got '${status}'\n${errors}")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status '${status}'\n${errors}")
endif()
