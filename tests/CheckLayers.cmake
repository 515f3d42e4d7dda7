# Every include of the cloning program's folders points down its layers (docs/ARCHITECTURE.md):
# cmake -DROOT=<source tree> -P CheckLayers.cmake lists each include of a layer above, or of a folder
# beside, and fails when there is one. Folders not in the table (tests, benchmarks, the adjust
# utility with its own check) are not looked at.
#
# Each row: a folder, a colon, then the prefixes its includes may start with. A file belongs to the
# first row whose folder holds it (docview/print/ comes before docview/).
cmake_minimum_required(VERSION 3.25)

set(layers
  "model/: model/"
  "clone/core/: clone/core/ model/"
  "clone/ui/: clone/ui/ clone/core/ model/"
  "docview/print/: docview/print/"
  "docview/: docview/ clone/ui/DialogUnits.h model/"
  "app/: app/ docview/ clone/ model/"
  "editors/forms/: editors/forms/ docview/print/ model/"
  "editors/ui/: editors/ docview/ clone/ui/ clone/core/Profile.h model/"
  "program/: program/ app/ editors/ docview/ clone/ model/")

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers.cmake: no ROOT")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(claimed "")
set(faults "")
foreach(row IN LISTS layers)
  separate_arguments(parts UNIX_COMMAND "${row}")
  list(POP_FRONT parts folder)
  string(REGEX REPLACE ":$" "" folder "${folder}")
  file(GLOB_RECURSE files "${ROOT}/${folder}*.h" "${ROOT}/${folder}*.cpp")
  foreach(file IN LISTS files)
    if(file IN_LIST claimed)
      continue()
    endif()
    list(APPEND claimed "${file}")
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" path "${line}")
      set(allowed FALSE)
      foreach(prefix IN LISTS parts)
        string(FIND "${path}" "${prefix}" at)
        if(at EQUAL 0)
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        file(RELATIVE_PATH name "${ROOT}" "${file}")
        string(APPEND faults "\n  ${name}: #include \"${path}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that leave their layer:${faults}")
endif()
message(STATUS "Every include points down its layers")
