# The walls between the rooms of src/ (a room is a folder: src/game,
# src/platform/scene, src/world/run, ...): which other rooms' headers each room's files may
# include, and where the libraries' headers may appear. This is the one list:
# the build's check of the includes (include_walls.cmake), the check of the
# rooms' links (src/CMakeLists.txt) and the check of the map's "May use"
# column (check_walls_map.cmake) are all made from it. src/main.cpp, which
# puts the game together, stands outside the rooms.

set(walls_rooms keys runtime files xfile window scene gl gamepad qt startup game sound input level view run words pass solve make launcher)

# walls_<room>: the rooms its files may include besides its own.
set(walls_keys "")
set(walls_runtime "")
set(walls_files runtime)
set(walls_xfile runtime)
set(walls_window runtime keys files)
set(walls_scene runtime files xfile window)
set(walls_gl runtime scene)
set(walls_gamepad keys)
set(walls_qt runtime keys window gl gamepad)
set(walls_startup runtime keys window solve)
set(walls_game runtime keys scene window)
set(walls_sound runtime game)
set(walls_input runtime keys scene window game)
set(walls_level runtime files scene game)
set(walls_view runtime keys scene window game)
set(walls_run runtime keys files scene window game)
set(walls_words runtime keys files scene window game view run)
set(walls_pass runtime keys scene window game sound view run words)
set(walls_solve runtime keys files scene window game level view)
set(walls_make runtime keys files scene window game level view run words pass solve)
set(walls_launcher runtime keys files window game sound view run pass make)

# The libraries walled off, each with the rooms whose files may include its
# headers (walls_<lib>_rooms) and those where only the .cpp files may, so that
# the room's own headers stay plain (walls_<lib>_cpp_rooms). A folder that
# does not link Qt cannot find Qt's headers anyway; the others lie in
# /usr/include, where every file finds them, and this is their wall.
set(walls_libraries opengl qt assimp x11 wayland sdl)
set(walls_opengl_rooms gl)
set(walls_opengl_cpp_rooms "")
set(walls_qt_rooms gl qt startup)
set(walls_qt_cpp_rooms files)
set(walls_assimp_rooms "")
set(walls_assimp_cpp_rooms xfile)
set(walls_x11_rooms qt)
set(walls_x11_cpp_rooms startup)
set(walls_wayland_rooms "")
set(walls_wayland_cpp_rooms startup)
set(walls_sdl_rooms "")
set(walls_sdl_cpp_rooms gamepad sound)

# How a library is known: its headers (walls_<lib>_headers, tried in the order
# of walls_libraries, so that Qt's OpenGL headers count as OpenGL), its CMake
# targets (walls_<lib>_targets) and its name in the map (walls_<lib>_name).
set(walls_opengl_headers "^QOpenGL|^QtOpenGL|^GL/|^GLES|^EGL/|^KHR/")
set(walls_opengl_targets "^OpenGL::|^Qt6::OpenGL")
set(walls_opengl_name OpenGL)
set(walls_qt_headers "^Q|^qt")
set(walls_qt_targets "^Qt6::")
set(walls_qt_name Qt)
set(walls_assimp_headers "^assimp/")
set(walls_assimp_targets "^assimp::")
set(walls_assimp_name Assimp)
set(walls_x11_headers "^X11/|^xcb/")
set(walls_x11_targets "^X11::")
set(walls_x11_name X11)
set(walls_wayland_headers "^wayland-")
set(walls_wayland_targets "Wayland")
set(walls_wayland_name Wayland)
set(walls_sdl_headers "^SDL")
set(walls_sdl_targets "^SDL2::")
set(walls_sdl_name SDL2)

# Whether room may use library lib in a file with extension ext (".h" or
# ".cpp"); an empty ext asks whether it may anywhere in the room.
function(walls_library_allowed lib room ext out)
  set(ok FALSE)
  if(room IN_LIST walls_${lib}_rooms)
    set(ok TRUE)
  elseif(NOT ext STREQUAL ".h" AND room IN_LIST walls_${lib}_cpp_rooms)
    set(ok TRUE)
  endif()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

# The rooms that reach themselves through the walls (a room that may include
# one that may include it, and so on): none, as the rooms' uses point one way.
function(walls_cycles out)
  set(cyclic "")
  foreach(room ${walls_rooms})
    set(reached "")
    set(todo ${walls_${room}})
    while(todo)
      list(POP_FRONT todo next)
      if(next IN_LIST reached)
        continue()
      endif()
      list(APPEND reached ${next})
      list(APPEND todo ${walls_${next}})
    endwhile()
    if(room IN_LIST reached)
      list(APPEND cyclic ${room})
    endif()
  endforeach()
  set(${out} "${cyclic}" PARENT_SCOPE)
endfunction()
