# Fails when a file of the adjust utility's logic (DIR, normally adjust/core) includes Qt or the
# Qt layer above it, a POSIX header outside the files allowed one, or a header of a layer above its
# own. Run by every build of the logic (and by a test on a fixture that must fail it); writes STAMP
# when all is well.
cmake_minimum_required(VERSION 3.25)
if(NOT DIR)
  message(FATAL_ERROR "usage: cmake -DDIR=<folder> [-DSTAMP=<file>] -P CheckCore.cmake")
endif()

# The layers from the bottom up, by file name without extension; a file may include the headers
# of the layers below its own, and a source file the header of its own layer too.
set(layers
  "Strings"
  "Common"
  "NumberForms"
  "CmcEeprom"
  "PrivateProfile"
  "CmcProfileIO"
  "CmcTick"
  "CommControl"
  "AdjustView"
  "CmcKdt3Drv"
  "FrmCom"
  "SequenceClients"
  "CmcKdt3Sequence"
  "Console"
  "IndEep_RigT7ZR"
  "IndItems_RigT7ZR"
  "IndReadout_RigT7ZR"
  "IndOpEnter_RigT7ZR"
  "IndOp_RigT7ZR|IndOpTask"
  "FrmMain"
  "AdjustProgram")
# Only the settings file's engine writes files the POSIX way (replaced whole, synced).
set(posix_allowed "PrivateProfile.cpp")

function(layer_of name out)
  set(level 0)
  foreach(layer IN LISTS layers)
    string(REPLACE "|" ";" names "${layer}")
    if(name IN_LIST names)
      set(${out} ${level} PARENT_SCOPE)
      return()
    endif()
    math(EXPR level "${level} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

set(qt "Q[A-Za-z]|qt6?/|q[a-z0-9_]*\\.h[\">]|adjust/ui/")
set(posix "unistd\\.h|fcntl\\.h|termios\\.h|poll\\.h|dirent\\.h|pthread\\.h|sys/")
file(GLOB files ${DIR}/*.cpp ${DIR}/*.h)
set(found "")
foreach(file IN LISTS files)
  get_filename_component(stem ${file} NAME_WE)
  get_filename_component(name ${file} NAME)
  get_filename_component(ext ${file} EXT)
  layer_of(${stem} own)
  if(own LESS 0)
    string(APPEND found "\n  ${file}: in no layer (add it to the list in CheckCore.cmake)")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "include[ \t]*[<\"](${qt})")
      string(APPEND found "\n  ${file}: ${line}: Qt stays in adjust/ui")
    elseif(line MATCHES "include[ \t]*[<\"](${posix})" AND NOT name IN_LIST posix_allowed)
      string(APPEND found "\n  ${file}: ${line}: POSIX only in ${posix_allowed}")
    elseif(line MATCHES "include[ \t]*\"adjust/core/([A-Za-z0-9_]+)\\.h\"")
      layer_of(${CMAKE_MATCH_1} target)
      if(target GREATER own OR (target EQUAL own AND NOT ext STREQUAL ".cpp" AND NOT CMAKE_MATCH_1 STREQUAL stem))
        string(APPEND found "\n  ${file}: ${line}: a layer above its own")
      endif()
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the adjust utility's logic runs one way, without Qt; these includes do not:${found}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
