# Checks that every include of the program's sources goes from a floor to the same floor or one below it.
# The floors are read from the README's Layout section, the one line that starts with "    floors: " and
# names the folders lowest first, separated by " < ". A folder inside a floor's folder stands on that floor
# unless it is named itself. Includes of other headers (system, Qt, tools, generated) are not checked.
#
#   cmake -DQUORVAN_SOURCE_DIR=<checkout> -P cmake/check_layers.cmake
#
# Ends with an error naming every include that climbs, or the README line when it cannot be read.

if(NOT QUORVAN_SOURCE_DIR)
  get_filename_component(QUORVAN_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

file(STRINGS "${QUORVAN_SOURCE_DIR}/README.md" floor_lines REGEX "^    floors: ")
list(LENGTH floor_lines floor_line_count)
if(NOT floor_line_count EQUAL 1)
  message(FATAL_ERROR "README.md must hold exactly one line \"    floors: A < B < ...\" (found ${floor_line_count})")
endif()
string(REGEX REPLACE "^    floors: *" "" floors "${floor_lines}")
string(STRIP "${floors}" floors)
string(REPLACE " < " ";" floors "${floors}")

# The floors named by a folder within a folder are looked up first, by prefix; any other path by its
# first folder.
set(nested_floors "")
set(top_folders "")
foreach(floor IN LISTS floors)
  if(NOT IS_DIRECTORY "${QUORVAN_SOURCE_DIR}/${floor}")
    message(FATAL_ERROR "README.md: the floor \"${floor}\" names no folder of the checkout")
  endif()
  if(floor MATCHES "/")
    list(APPEND nested_floors "${floor}")
  endif()
  string(REGEX REPLACE "/.*" "" top "${floor}")
  list(APPEND top_folders "${top}")
endforeach()
list(REMOVE_DUPLICATES top_folders)

# Sets `out` to the index of the floor of a path relative to the checkout, -1 when no floor holds it.
function(floor_of path out)
  set(found -1)
  set(found_length 0)
  foreach(floor IN LISTS nested_floors)
    string(LENGTH "${floor}" length)
    string(FIND "${path}" "${floor}/" at)
    if(at EQUAL 0 AND length GREATER found_length)
      list(FIND floors "${floor}" found)
      set(found_length ${length})
    endif()
  endforeach()
  if(found EQUAL -1)
    string(REGEX REPLACE "/.*" "" top "${path}")
    if(NOT top STREQUAL path)
      list(FIND floors "${top}" found)
    endif()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(climbs "")
set(checked 0)
foreach(top IN LISTS top_folders)
  file(GLOB_RECURSE sources RELATIVE "${QUORVAN_SOURCE_DIR}" "${QUORVAN_SOURCE_DIR}/${top}/*.h"
                                                              "${QUORVAN_SOURCE_DIR}/${top}/*.cpp")
  foreach(source IN LISTS sources)
    floor_of("${source}" source_floor)
    if(source_floor EQUAL -1)
      continue()
    endif()
    file(STRINGS "${QUORVAN_SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      floor_of("${header}" header_floor)
      if(header_floor EQUAL -1)
        continue()
      endif()
      math(EXPR checked "${checked} + 1")
      if(header_floor GREATER source_floor)
        list(GET floors ${source_floor} from)
        list(GET floors ${header_floor} to)
        string(APPEND climbs "\n  ${source} includes \"${header}\": ${from} stands below ${to}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(climbs)
  string(REPLACE ";" " < " order "${floors}")
  message(FATAL_ERROR "Includes against the floors of README.md (${order}):${climbs}")
endif()
message(STATUS "Every one of ${checked} includes goes to the same floor or one below")
