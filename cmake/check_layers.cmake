# Checks that every include of the program's sources goes from a floor to the same floor or one below it.
# The floors are read from the README's Layout section, the one line that starts with "    floors: " and
# names the folders lowest first, separated by " < ". A folder inside a floor's folder stands on that floor
# unless it is named itself. Includes of other headers (system, Qt, tools, generated) are not checked.
#
# The floors within a floor's folder are read from the line beside it that starts with
# "    floors within folders: ": groups separated by ", ", each naming folders of one floor lowest first,
# separated by " < " (a feature's presenters below its windows, an engine below its dialog). A folder inside
# a named folder stands on that folder's place in the group unless it is named itself: the longest named
# folder that holds a file decides, among the floors as among the folders of a group. An include between
# two folders of one group goes to the same place or one below it. A feature with both a presenters/ and a
# views/ folder must name them, its presenters below its windows.
#
# An include names the header the compiler finds: a quoted name beside the including file when the header
# is there (so "../grids/x.h" and "presenters/x.h" are read against the including file's folder), else,
# like an angle-bracket name, from the checkout's root, the one include folder of the program's sources.
#
#   cmake -DQUORVAN_SOURCE_DIR=<checkout> -P cmake/check_layers.cmake
#
# Ends with an error naming every feature whose presenters and views the README does not order, else every
# include that climbs, or the README line when it cannot be read.

cmake_minimum_required(VERSION 3.25)

if(NOT QUORVAN_SOURCE_DIR)
  set(QUORVAN_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/..")
endif()
# A relative checkout is taken from the working folder; the file globs below need it whole.
get_filename_component(QUORVAN_SOURCE_DIR "${QUORVAN_SOURCE_DIR}" ABSOLUTE)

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

file(STRINGS "${QUORVAN_SOURCE_DIR}/README.md" group_lines REGEX "^    floors within folders: ")
list(LENGTH group_lines group_line_count)
if(NOT group_line_count EQUAL 1)
  message(FATAL_ERROR "README.md must hold exactly one line \"    floors within folders: A < A/B, ...\" "
                      "(found ${group_line_count})")
endif()
string(REGEX REPLACE "^    floors within folders: *" "" groups "${group_lines}")
string(STRIP "${groups}" groups)
string(REPLACE ", " ";" groups "${groups}")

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

# Every folder named within a floor, with its group and its place in the group (lowest first). The folders
# of a group all stand on one floor of the line above.
set(group_folders "")
set(group_index 0)
foreach(group IN LISTS groups)
  string(REPLACE " < " ";" members "${group}")
  list(LENGTH members member_count)
  if(member_count LESS 2)
    message(FATAL_ERROR "README.md: the floors within a folder \"${group}\" name fewer than two folders")
  endif()
  list(GET members 0 first)
  floor_of("${first}/" group_floor)
  set(place 0)
  foreach(member IN LISTS members)
    if(NOT IS_DIRECTORY "${QUORVAN_SOURCE_DIR}/${member}")
      message(FATAL_ERROR "README.md: the floor within a folder \"${member}\" names no folder of the checkout")
    endif()
    if(member IN_LIST group_folders)
      message(FATAL_ERROR "README.md: the folder \"${member}\" is named twice among the floors within folders")
    endif()
    floor_of("${member}/" member_floor)
    if(member_floor EQUAL -1 OR NOT member_floor EQUAL group_floor)
      message(FATAL_ERROR "README.md: the floors within a folder \"${group}\" do not all stand on one floor")
    endif()
    list(APPEND group_folders "${member}")
    set(group_of_${member} ${group_index})
    set(place_of_${member} ${place})
    math(EXPR place "${place} + 1")
  endforeach()
  math(EXPR group_index "${group_index} + 1")
endforeach()

# Every feature with both a presenters/ and a views/ folder names them, its presenters below its windows.
set(unnamed "")
foreach(top IN LISTS top_folders)
  file(GLOB_RECURSE presenter_folders LIST_DIRECTORIES true RELATIVE "${QUORVAN_SOURCE_DIR}"
       "${QUORVAN_SOURCE_DIR}/${top}/*presenters")
  foreach(presenters IN LISTS presenter_folders)
    if(NOT presenters MATCHES "/presenters$" OR NOT IS_DIRECTORY "${QUORVAN_SOURCE_DIR}/${presenters}")
      continue()
    endif()
    string(REGEX REPLACE "/presenters$" "/views" views "${presenters}")
    if(IS_DIRECTORY "${QUORVAN_SOURCE_DIR}/${views}")
      if(NOT presenters IN_LIST group_folders OR NOT views IN_LIST group_folders
         OR NOT "${group_of_${presenters}}" EQUAL "${group_of_${views}}"
         OR NOT "${place_of_${presenters}}" LESS "${place_of_${views}}")
        string(APPEND unnamed "\n  ${presenters} below ${views}")
      endif()
    endif()
  endforeach()
endforeach()
if(unnamed)
  message(FATAL_ERROR "README.md: the floors within folders must name each feature's presenters below its views, in one group:${unnamed}")
endif()

# Sets `out` to the folder named within a floor that holds a path (the longest one), empty when none does.
function(group_folder_of path out)
  set(found "")
  set(found_length 0)
  foreach(folder IN LISTS group_folders)
    string(LENGTH "${folder}" length)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER found_length)
      set(found "${folder}")
      set(found_length ${length})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sets `out` to the path, relative to the checkout, of the header that an include of `source` names, as
# `written` between quotes or angle brackets. A path that leads out of the checkout begins with "../" and
# stands on no floor.
function(header_of source written out)
  string(REGEX REPLACE "^.(.*).$" "\\1" path "${written}")
  if(written MATCHES "^\"")
    get_filename_component(folder "${source}" DIRECTORY)
    cmake_path(APPEND folder "${path}" OUTPUT_VARIABLE beside)
    if(EXISTS "${QUORVAN_SOURCE_DIR}/${beside}")
      set(path "${beside}")
    endif()
  endif()
  cmake_path(NORMAL_PATH path)
  set(${out} "${path}" PARENT_SCOPE)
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
    file(STRINGS "${QUORVAN_SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>).*" "\\1" written "${line}")
      header_of("${source}" "${written}" header)
      floor_of("${header}" header_floor)
      if(header_floor EQUAL -1)
        continue()
      endif()
      math(EXPR checked "${checked} + 1")
      # The header is named as written, and where it lies when that is not what was written.
      set(include "${source} includes ${written}")
      string(REGEX REPLACE "^.(.*).$" "\\1" name "${written}")
      if(NOT header STREQUAL name)
        string(APPEND include " (${header})")
      endif()
      if(header_floor GREATER source_floor)
        list(GET floors ${source_floor} from)
        list(GET floors ${header_floor} to)
        string(APPEND climbs "\n  ${include}: ${from} stands below ${to}")
      elseif(header_floor EQUAL source_floor)
        group_folder_of("${source}" from)
        group_folder_of("${header}" to)
        if(from AND to AND "${group_of_${from}}" EQUAL "${group_of_${to}}"
           AND "${place_of_${to}}" GREATER "${place_of_${from}}")
          list(GET floors ${source_floor} floor)
          string(APPEND climbs "\n  ${include}: within ${floor}, ${from} stands below ${to}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(climbs)
  string(REPLACE ";" " < " order "${floors}")
  string(REPLACE ";" ", " within "${groups}")
  message(FATAL_ERROR "Includes against the floors of README.md (${order}; within folders: ${within}):${climbs}")
endif()
message(STATUS "Every one of ${checked} includes goes to the same floor or one below")
