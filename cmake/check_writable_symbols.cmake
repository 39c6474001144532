# The game's libraries keep no state of their own: every writable symbol in
# them (what nm shows in .data or .bss, with guard variables, vtables and
# type information aside) is one of those a C library forces on us, listed
# below with why. Run as
#   cmake -DNM=nm -DLIBRARIES="a.a;b.a" -P check_writable_symbols.cmake
# A game's state belongs to an object its owner hands down (docs/architecture.md).
cmake_minimum_required(VERSION 3.25)

# Forced on us, each a callback's only way to what it serves.
set(forced
  # Qt's message handler and Xlib's I/O error handler are bare functions
  # (platform/qt/display_loss.cpp).
  "zk::(anonymous namespace)::qtMessages"
  # A signal handler may only touch what it finds by itself
  # (platform/runtime/stop_signals.cpp).
  "zk::(anonymous namespace)::stopsignals"
)

set(faults "")
foreach(library ${LIBRARIES})
  execute_process(COMMAND ${NM} -C ${library} OUTPUT_VARIABLE listing RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${library}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[0-9a-f]+ [bBdD] (zk::.*)$")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(name MATCHES "^(guard variable|vtable|typeinfo)" OR name IN_LIST forced)
      continue()
    endif()
    get_filename_component(file ${library} NAME)
    string(APPEND faults "  ${file}: ${name}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Writable process-wide state in the game's libraries (hand it down in an object instead):\n${faults}")
endif()
