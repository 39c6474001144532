# The hardening Debian builds its packages with, for every program of the
# build: position-independent executables, stack protection, the C library's
# checked string and memory functions, and relocations made read-only at
# start (full RELRO, everything bound at once). lintian finds no hardening
# tag in the package (tests/package/debian_package.sh).
#
# The checked functions need optimisation, and the sanitizers check those
# calls themselves, so the debug and sanitized builds go without them.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_compile_options(-fstack-protector-strong)
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
# Whether the package of this build is hardened in full, as a release is (the
# package test holds lintian to it then).
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(ZEFFIK_HARDENED OFF)
else()
  set(ZEFFIK_HARDENED ON)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
