# The block types a level's records may name, from 0 up, each with its role in
# play: plain, radioactive (landing on it loses) or win. Type k is drawn with
# the mesh zefbox<k>.x and, from type 1 on, with the texture in slot k,
# txt<k>.bmp; type 0 has none. Everything that lists the types takes them from
# here: game/block_types.h, written from this by src/game/CMakeLists.txt (for
# the loader, the collision step, the data generator and the tests), the data
# files the build makes, and the check of the docs (check_block_docs.cmake).
set(ZEFFIK_BLOCK_ROLES plain plain radioactive plain win)
set(ZEFFIK_FIRST_TEXTURED_BLOCK_TYPE 1)
set(ZEFFIK_BLOCK_MESH_PREFIX zefbox)
set(ZEFFIK_BLOCK_MESH_SUFFIX .x)
set(ZEFFIK_BLOCK_TEXTURE_PREFIX txt)
set(ZEFFIK_BLOCK_TEXTURE_SUFFIX .bmp)

list(LENGTH ZEFFIK_BLOCK_ROLES count)
math(EXPR ZEFFIK_LAST_BLOCK_TYPE "${count} - 1")
set(ZEFFIK_BLOCK_MESH_FILES "")
set(ZEFFIK_BLOCK_TEXTURE_FILES "")
foreach(type RANGE ${ZEFFIK_LAST_BLOCK_TYPE})
  list(APPEND ZEFFIK_BLOCK_MESH_FILES ${ZEFFIK_BLOCK_MESH_PREFIX}${type}${ZEFFIK_BLOCK_MESH_SUFFIX})
  if(type GREATER_EQUAL ZEFFIK_FIRST_TEXTURED_BLOCK_TYPE)
    list(APPEND ZEFFIK_BLOCK_TEXTURE_FILES ${ZEFFIK_BLOCK_TEXTURE_PREFIX}${type}${ZEFFIK_BLOCK_TEXTURE_SUFFIX})
  endif()
endforeach()

unset(count)
