# The walls between the folders of src/, checked on every build: which of the
# game's folders a folder's files may include, and which libraries' headers.
# Qt's headers are walled off by the include paths as well (a folder that does
# not link Qt cannot find them); Assimp's, OpenGL's and X11's lie in
# /usr/include, where every file finds them, so this check is their wall (SDL's
# too).
#
#   cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P include_walls.cmake

cmake_minimum_required(VERSION 3.25)

# The folders a folder may include from, itself included.
set(allowed_keys     keys)
set(allowed_runtime  runtime)
set(allowed_files    runtime files)
set(allowed_xfile    runtime xfile)
set(allowed_window   runtime files window)
set(allowed_scene    runtime files xfile window scene)
set(allowed_gl       runtime files xfile window scene gl)
set(allowed_gamepad  keys gamepad)
set(allowed_qt       keys runtime files xfile window scene gl gamepad qt)
set(allowed_game     keys runtime files xfile window scene game)
set(allowed_input    keys runtime files xfile window scene game input)
set(allowed_world    keys runtime files xfile window scene game world)
set(allowed_launcher keys runtime files xfile window scene game launcher)

# Libraries' headers, and where they may appear: Qt in the rooms that wrap it
# (files and xfile only in their .cpp files, so their headers stay plain),
# OpenGL in gl, Assimp in xfile's .cpp files, X11 in qt, SDL in gamepad's
# .cpp files (its header is plain, so the qt room needs no SDL).
set(qt_rooms       gl qt)
set(qt_cpp_rooms   files)
set(opengl_rooms   gl)
set(assimp_cpp_rooms xfile)
set(x11_rooms      qt)
set(sdl_cpp_rooms  gamepad)

function(room_of file out)
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
  if(rel MATCHES "^platform/([a-z]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(rel MATCHES "^([a-z]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)  # main.cpp puts the game together: anything goes
  endif()
endfunction()

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(file ${sources})
  room_of(${file} room)
  if(room STREQUAL "")
    continue()
  endif()
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
  get_filename_component(ext ${file} LAST_EXT)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header ${CMAKE_MATCH_1})
      if(header MATCHES "^platform/([a-z]+)/")
        set(target ${CMAKE_MATCH_1})
      elseif(header MATCHES "^([a-z]+)/")
        set(target ${CMAKE_MATCH_1})
      else()
        continue()  # a header beside the file
      endif()
      if(NOT target IN_LIST allowed_${room})
        string(APPEND faults "  ${rel}: ${room} may not include ${header}\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header ${CMAKE_MATCH_1})
      set(kind "")
      if(header MATCHES "^QOpenGL|^QtOpenGL|^GL/|^GLES|^EGL/|^KHR/")
        set(kind opengl)
      elseif(header MATCHES "^Q|^qt")
        set(kind qt)
      elseif(header MATCHES "^assimp/")
        set(kind assimp)
      elseif(header MATCHES "^X11/|^xcb/")
        set(kind x11)
      elseif(header MATCHES "^SDL")
        set(kind sdl)
      endif()
      if(kind STREQUAL "")
        continue()
      endif()
      set(ok FALSE)
      if(room IN_LIST ${kind}_rooms)
        set(ok TRUE)
      elseif(ext STREQUAL ".cpp" AND DEFINED ${kind}_cpp_rooms AND room IN_LIST ${kind}_cpp_rooms)
        set(ok TRUE)
      endif()
      if(NOT ok)
        string(APPEND faults "  ${rel}: ${room} may not include <${header}>\n")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes across the walls between folders (see docs/architecture.md):\n${faults}")
endif()
file(WRITE ${STAMP} "")
