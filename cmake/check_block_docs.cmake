# Checks that the docs tell the block types as cmake/block_types.cmake lists
# them: README.md and the manual page in one sentence ("types 0, 1 and 3 are
# plain blocks, 2 radioactive and 4 the win block"), docs/levels.md in its
# table of types (a row "| k | plain ..." for each) and in the range of the
# type field ("from 0 to k").
#
#   cmake -DSOURCE_DIR=<the repository> -P check_block_docs.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/block_types.cmake)

# "0", "0 and 1", "0, 1 and 3".
function(spoken_list out)
  set(items ${ARGN})
  list(POP_BACK items last)
  if(items)
    string(JOIN ", " front ${items})
    set(${out} "${front} and ${last}" PARENT_SCOPE)
  else()
    set(${out} "${last}" PARENT_SCOPE)
  endif()
endfunction()

# A doc's text in lower case, every run of blanks and line breaks one space.
function(read_doc file out)
  file(READ ${SOURCE_DIR}/${file} text)
  string(TOLOWER "${text}" text)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(plain "")
set(radioactive "")
set(win "")
set(row_plain "plain")
set(row_radioactive "radioactive")
set(row_win "the win block")
set(faults "")
read_doc(docs/levels.md levels)
foreach(type RANGE ${ZEFFIK_LAST_BLOCK_TYPE})
  list(GET ZEFFIK_BLOCK_ROLES ${type} role)
  list(APPEND ${role} ${type})
  string(FIND "${levels}" "| ${type} | ${row_${role}}" at)
  if(at EQUAL -1)
    string(APPEND faults "  docs/levels.md: no row \"| ${type} | ${row_${role}}\" in the table of types\n")
  endif()
endforeach()
math(EXPR beyond "${ZEFFIK_LAST_BLOCK_TYPE} + 1")
string(FIND "${levels}" "| ${beyond} |" at)
if(NOT at EQUAL -1)
  string(APPEND faults "  docs/levels.md: a row for type ${beyond}, which is no block type\n")
endif()
string(FIND "${levels}" "from 0 to ${ZEFFIK_LAST_BLOCK_TYPE}" at)
if(at EQUAL -1)
  string(APPEND faults "  docs/levels.md: the type is not said to run from 0 to ${ZEFFIK_LAST_BLOCK_TYPE}\n")
endif()

spoken_list(plain_words ${plain})
spoken_list(radioactive_words ${radioactive})
spoken_list(win_words ${win})
set(sentence "types ${plain_words} are plain blocks, ${radioactive_words} radioactive and ${win_words} the win block")
foreach(doc README.md packaging/zeffik3d.6.in)
  read_doc(${doc} text)
  string(FIND "${text}" "${sentence}" at)
  if(at EQUAL -1)
    string(APPEND faults "  ${doc}: does not say \"${sentence}\"\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "The docs disagree with cmake/block_types.cmake:\n${faults}")
endif()
